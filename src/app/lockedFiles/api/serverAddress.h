#pragma once

#include <QString>

// Where the shop server lives. Shipped builds talk to "https://" + the build's
// KOVANTA_SERVER_HOST; development and tests may set KOVANTA_SERVER_URL
// (e.g. "http://127.0.0.1:8123") to replace that origin.

// The origin in use, without a trailing slash: "https://host" or the override.
QString serverOrigin();
// The build's KOVANTA_SERVER_HOST.
QString buildServerHost();
// serverOrigin() + "/kovanta/_api/"; command paths are appended as they stand.
QString apiBaseUrl();
// serverOrigin() + "/kovanta/_media/".
QString mediaBaseUrl();

// The rule behind serverOrigin(): an override is taken when it is an https URL, or an http URL
// whose host is a loopback address; anything else is refused with a warning and the build
// host is used.
QString resolveServerOrigin(const QString &overrideUrl, const QString &buildHost);
