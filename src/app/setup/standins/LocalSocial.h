#pragma once

class Application;

/// Puts stand-ins behind the social network, the game services and the share sheet. Nothing leaves the machine but the
/// download of a picture whose address the user has written down.
///
/// The two services keep what they know in the data folder's "social/network.json" and "social/games.json", which may
/// be edited at any time: "me" is the player, "refuse": true turns sign-in down, "friends" and "players" are other
/// people (a friend may have a "score"), and "denied" lists permissions that are not granted. Posts, requests and
/// shares are noted in "outbox/social.jsonl".
void InstallLocalSocial(Application& a_application);
