#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tiny_gltf.h>

/// A binary glTF file, parsed so that the file and the parser's copy of its buffer are never held whole together: the
/// buffer that the file holds is named as if it were a file of its own, and is copied when the parser asks for it,
/// while the pages of the file that have been copied are handed back.
class GlbChunks {
public:
    /// Splits the file, which must outlive this. Throws DataError.
    explicit GlbChunks(std::string& a_bytes);

    /// The file's JSON, with each buffer that the file holds named.
    std::string NamedJson();
    /// For the parser: only the named buffers can be read.
    tinygltf::FsCallbacks Callbacks();

private:
    /// Of a buffer that NamedJson named.
    std::optional<std::size_t> Find(std::string_view a_path) const;
    static bool Exists(const std::string& a_path, void* a_self);
    static bool Read(std::vector<unsigned char>* a_out, std::string* a_error, const std::string& a_path, void* a_self);

    std::string_view m_json;
    std::span<unsigned char> m_bin;
    /// Of each named buffer, in order.
    std::vector<std::size_t> m_lengths;
    std::size_t m_read = 0;
};
