#include "mediaStore.h"

#include <stdexcept>

#include "apiError.h"
#include "randomBytes.h"

#include <array>
#include <chrono>

namespace kovanta::devserver {

namespace {

constexpr std::size_t maxTotalBytes = 256u * 1024u * 1024u;

struct FileKind
{
    std::string magic;
    std::string extension;
    std::string contentType;
};

FileKind kindOf(const std::string &bytes)
{
    static const std::array<FileKind, 4> kinds{{
        {"\xFF\xD8\xFF", ".jpg", "image/jpeg"},
        {"\x89PNG", ".png", "image/png"},
        {"%PDF", ".pdf", "application/pdf"},
        {"RIFF", ".webp", "image/webp"},
    }};
    for (const auto &kind : kinds) {
        if (bytes.starts_with(kind.magic))
            return kind;
    }
    return {"", ".bin", "application/octet-stream"};
}

} // namespace

bool MediaStore::isFolder(const std::string &folder)
{
    return folder == "profilePicture" || folder == "documents";
}

std::string MediaStore::store(const std::string &newDbName, const std::string &folder,
                              std::string bytes)
{
    if (!isFolder(folder))
        throw notFoundError("Unknown Media Folder");
    if (bytes.empty())
        throw validationError("mediaFile is Required");
    if (m_totalBytes + bytes.size() > maxTotalBytes)
        throw ApiError(507, "StorageError", "Media Store Full");
    const auto kind = kindOf(bytes);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    const std::string name = newRecordId(seconds) + kind.extension;
    m_totalBytes += bytes.size();
    m_files[{newDbName, folder, name}] = MediaFile{kind.contentType, std::move(bytes)};
    return name;
}

void MediaStore::put(const std::string &newDbName, const std::string &folder,
                     const std::string &fileName, std::string bytes)
{
    if (!isFolder(folder) || bytes.empty() || m_totalBytes + bytes.size() > maxTotalBytes)
        throw std::runtime_error("seed media " + fileName + " cannot be stored");
    const auto kind = kindOf(bytes);
    m_totalBytes += bytes.size();
    m_files[{newDbName, folder, fileName}] = MediaFile{kind.contentType, std::move(bytes)};
}

std::optional<MediaFile> MediaStore::find(const std::string &newDbName, const std::string &folder,
                                          const std::string &fileName) const
{
    const auto found = m_files.find({newDbName, folder, fileName});
    if (found == m_files.end())
        return std::nullopt;
    return found->second;
}

} // namespace kovanta::devserver
