#pragma once

#include <QString>

// The address a stored file is shown from: the media base address, the token's "newDbName"
// claim, the folder and the stored file name, each percent-encoded as one path segment so a
// "/" in a claim or name cannot reach another folder. Empty when a part is "." or "..", or
// when the server address was refused.
QString prepareMediaPath(const QString &folder, const QString &fileName);
// The same, given the claim (tests and callers that already hold it).
QString mediaPathFor(const QString &dbName, const QString &folder, const QString &fileName);
