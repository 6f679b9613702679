#pragma once

#include <QString>

// Where the shop server lives. Shipped builds talk to "https://" + the build's
// KOVANTA_SERVER_HOST; development and tests may set KOVANTA_SERVER_URL
// (e.g. "http://127.0.0.1:8123") to replace that origin. A set but refused
// KOVANTA_SERVER_URL names no server at all: a typo must not send a sign-in elsewhere.

// The origin in use, without a trailing slash: "https://host" or the override; empty when
// the override is refused.
QString serverOrigin();
// Why KOVANTA_SERVER_URL was refused, in words for the user; empty when it was not.
// The first time a value is refused, this is written to stderr too.
QString serverAddressRefusal();
// The build's KOVANTA_SERVER_HOST.
QString buildServerHost();
// serverOrigin() + "/kovanta/_api/"; command paths are appended as they stand. Empty when
// the override is refused.
QString apiBaseUrl();
// serverOrigin() + "/kovanta/_media/"; empty when the override is refused.
QString mediaBaseUrl();

struct ResolvedOrigin
{
    QString origin;  // empty when refused
    QString refusal; // why, when refused
};

// The rule behind serverOrigin(): no override gives the build host; an override is taken
// when it is an https URL, or an http URL whose host is a loopback address; anything else
// is refused.
ResolvedOrigin resolveServerOrigin(const QString &overrideUrl, const QString &buildHost);
