#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The bytes of each file, by its name below the generated folder ("sounds/Skid.wav").
using Outputs = std::map<std::string, std::string>;

/// A 64-bit FNV-1a hash over a sequence of texts.
class ContentHash {
public:
    ContentHash& Add(std::string_view a_bytes);
    std::string ToString() const;

private:
    void Mix(std::uint64_t a_value);

    std::uint64_t m_state = 0xCBF29CE484222325;
};

/// One piece of work that is done, or skipped, as a whole.
struct Job {
    std::string name;
    std::string key;  ///< the hash of everything that the outputs depend on
    std::function<Outputs()> make;
};
