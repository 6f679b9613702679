#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace kovanta::devserver {

struct MediaFile
{
    std::string contentType;
    std::string bytes;
};

// Uploaded files, kept in memory only. Files are found by exact names from this map, never
// through the file system, so no address can reach anything else.
class MediaStore
{
public:
    static bool isFolder(const std::string &folder);

    // The stored file name (a new id plus an extension from the file's content).
    std::string store(const std::string &newDbName, const std::string &folder, std::string bytes);
    // Keeps a file under a name of its own (seeded files that seeded records name).
    void put(const std::string &newDbName, const std::string &folder, const std::string &fileName,
             std::string bytes);
    std::optional<MediaFile> find(const std::string &newDbName, const std::string &folder,
                                  const std::string &fileName) const;

private:
    std::map<std::tuple<std::string, std::string, std::string>, MediaFile> m_files;
    std::size_t m_totalBytes = 0;
};

} // namespace kovanta::devserver
