#pragma once

class Application;

/// Puts stand-ins behind the device's local notifications and its e-mail composer, in the data folder.
///
/// A notification waits in "notifications/pending.json" until its time, also across restarts; then it is shown (noted
/// in "outbox/notifications.jsonl") and handed to the game at its next check. Each e-mail is written to
/// "outbox/mail/" as a text file, with its attachment beside it.
void InstallLocalDevice(Application& a_application);
