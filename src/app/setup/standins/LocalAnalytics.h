#pragma once

class Application;

/// Puts stand-ins behind the product-analytics, attribution, social app-event and crash services. Each keeps a Journal
/// in the data folder's "reports"; none sends anything, or notes a key.
void InstallLocalAnalytics(Application& a_application);
