#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The JSON value of the command-line tool. Keys keep the order they were
// written in, and numbers with a fraction are single-precision floats: they
// are printed in the shortest form that reads back as the same float, and read
// with a correctly rounded decimal-to-float conversion, so an amount makes the
// round trip through JSON bit for bit.
namespace cashvane {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
    std::int64_t, std::uint64_t, float>;

// A JSON array of each value as `toJson` writes it, in order.
template <typename T, typename ToJson> Json jsonArrayOf(const std::vector<T>& values, ToJson toJson)
{
    Json array = Json::array();
    for (const T& value : values)
        array.push_back(toJson(value));
    return array;
}

} // namespace cashvane
