/*
 * Works on number series, turns values into integers, compares text and writes out described
 * objects field by field. The Resample overloads funnel into the float version, and the box form
 * of Convolve into the one that takes a kernel. The property functions read through a
 * DescribedObject, a type paired with an address, and FieldText turns each field into text;
 * comparisons are made on that text. No state is kept between calls, but some functions write to
 * what the caller passes in: a kernel, an index list or a string builder.
 */
#include "foundation/utilities/Extensions.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIRect.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "foundation/utilities/Unicode.h"

namespace ExtensionMethods::Extensions {

namespace {

std::string FieldText(const FieldInfo& a_field, DescribedObject a_object) {
    return a_field.Get(const_cast<void*>(a_object.address)).ToString();
}

}  // namespace

float Sum(std::span<const float> a_values) {
    return std::accumulate(a_values.begin(), a_values.end(), 0.0f);
}

float Mean(std::span<const float> a_values) {
    float mean = 0.0f;
    // Each value is divided before it is added, which keeps a long series of large values from
    // overflowing the sum. An empty series skips the loop, so nothing is divided by 0.
    for (const float value : a_values) mean += value / static_cast<float>(a_values.size());
    return mean;
}

float Min(std::span<const float> a_values) {
    return a_values.empty() ? std::numeric_limits<float>::max() : std::ranges::min(a_values);
}

float Max(std::span<const float> a_values) {
    return a_values.empty() ? std::numeric_limits<float>::lowest() : std::ranges::max(a_values);
}

float StandardDeviation(std::span<const float> a_values) {
    if (a_values.size() < 2) return 0.0f;
    const float mean = Mean(a_values);
    float squares = 0.0f;
    for (const float value : a_values) squares += (value - mean) * (value - mean);
    return std::sqrt(squares / static_cast<float>(a_values.size() - 1));
}

std::vector<float> Resample(const std::vector<float>& a_values, int a_count) {
    if (a_count <= 0 || a_values.empty()) return a_values;
    std::vector<float> result(a_count, a_values.front());
    const int last = static_cast<int>(a_values.size()) - 1;
    for (int i = 1; i < a_count && last > 0; ++i) {
        // Maps the output index onto the input: resampling {0, 10, 20} to 5 puts i = 1 at position
        // 0.5, which gives 5. A count of 1 never gets here, so the divisor is not 0.
        const float position = static_cast<float>(i) / static_cast<float>(a_count - 1) * static_cast<float>(last);
        // The last position falls on the last item, so the left index is held one back and Lerp
        // runs to its right end instead of reading past the vector.
        const int before = std::min(FloorToInt(position), last - 1);
        result[i] = Lerp(a_values[before], a_values[before + 1], position - static_cast<float>(before));
    }
    return result;
}

std::vector<bool> Resample(const std::vector<bool>& a_values, int a_count) {
    return IListExtensions::Map(Resample(std::vector<float>(a_values.begin(), a_values.end()), a_count),
                                [](float a_value) { return a_value > 0.5f; });
}

std::vector<int> Resample(const std::vector<int>& a_values, int a_count) {
    // Returning here keeps the integers untouched; floats hold every integer exactly only up to
    // 2^24.
    if (a_count <= 0) return a_values;
    return IListExtensions::Map(Resample(std::vector<float>(a_values.begin(), a_values.end()), a_count), RoundToInt);
}

std::vector<float> Convolve(const std::vector<float>& a_input, int a_kernelWidth) {
    if (a_kernelWidth <= 0) return a_input;
    std::vector<float> box(a_kernelWidth, 1.0f);
    return Convolve(a_input, box);
}

std::vector<float> Convolve(const std::vector<float>& a_input, std::span<float> a_kernel) {
    if (a_kernel.empty()) return a_input;
    std::vector<float> result(a_input.size());
    const float sum = Sum(a_kernel);
    if (sum <= 0.0f) return result;
    for (float& weight : a_kernel) weight /= sum;
    for (std::size_t i = 0; i < a_input.size(); ++i) {
        // The bound drops what would land beyond the end, so the output keeps the input's length.
        // The first outputs have fewer inputs to draw on: {1, 1, 1} with width 2 gives {0.5, 1,
        // 1}.
        for (std::size_t j = 0; j < a_kernel.size() && i + j < result.size(); ++j)
            result[i + j] += a_input[i] * a_kernel[j];
    }
    return result;
}

int Factorial(int a_value) {
    auto product = static_cast<std::uint32_t>(a_value);
    // For 4 this multiplies 4 by 3, 2 and 1. Unsigned arithmetic makes the wrap well defined, and
    // a product that has wrapped to 0 stays 0, so the loop can stop.
    for (int factor = a_value; factor > 1 && product != 0;) product *= --factor;
    return static_cast<int>(product);
}

std::vector<int>& ToIndexArray(std::vector<int>& a_values) {
    std::iota(a_values.begin(), a_values.end(), 0);
    return a_values;
}

std::vector<float> ToFloatArray(std::span<const double> a_values) {
    return {a_values.begin(), a_values.end()};
}

std::vector<double> ToDoubleArray(std::span<const float> a_values) {
    return {a_values.begin(), a_values.end()};
}

int ToInt(std::string_view a_text) {
    const std::u16string units = Unicode::ToUtf16(a_text);
    // Sums UTF-16 code units, not bytes: "AB" gives 65 + 66 = 131, and so does "BA".
    return static_cast<int>(std::accumulate(units.begin(), units.end(), 0u));
}

int ToInt(Color a_color) {
    constexpr float k_byteTop = 255.0f;
    const auto byte = [](float a_channel) { return static_cast<int>(std::lround(Clamp01(a_channel) * k_byteTop)); };
    return byte(a_color.r) + byte(a_color.g) + byte(a_color.b) + byte(a_color.a);
}

bool EqualsIgnoreCase(std::string_view a_left, std::string_view a_right) {
    return StringExtensions::ToUpper(a_left) == StringExtensions::ToUpper(a_right);
}

bool ContainsIgnoreCase(std::string_view a_text, std::string_view a_part) {
    return StringExtensions::ToUpper(a_text).find(StringExtensions::ToUpper(a_part)) != std::string::npos;
}

Vec2 WorldToCanvas(const Canvas& a_canvas, Vec3 a_worldPosition, const Camera* a_camera) {
    const Handle<const Camera> camera = a_camera ? a_camera : Camera::Main();
    // Subtracting 0.5 moves the origin to the centre: a viewport x of 0.75 on a rect 800 wide
    // gives 200.
    return (Vec2(camera->WorldToViewport(a_worldPosition)) - 0.5f) * a_canvas.GetRect().SizeDelta();
}

std::string PropertiesToString(DescribedObject a_data) {
    std::string text;
    for (const FieldInfo& field : a_data.type->AllFields())
        text += Format("{0} = {1}\n", field.name, FieldText(field, a_data));
    return text;
}

std::optional<std::string> PropertyToString(DescribedObject a_object, std::string_view a_fieldName) {
    if (const FieldInfo* field = a_object.type->FindField(a_fieldName)) return FieldText(*field, a_object);
    Log::Error("Parameter name not found! {0} in class {1}", a_fieldName, a_object.type->Name());
    return std::nullopt;
}

std::string CompareProperties(DescribedObject a_data, DescribedObject a_other, std::string_view a_delimiter) {
    // One field list is used to read both addresses, so objects of different classes must be
    // stopped here.
    if (a_data.type != a_other.type) throw BadCastError(a_other.type->Type(), a_data.type->Type());
    std::vector<std::string> changes;
    for (const FieldInfo& field : a_data.type->AllFields()) {
        // The try is inside the loop so that a field that fails is logged and skipped while the
        // rest are still compared.
        try {
            const std::string before = FieldText(field, a_data);
            const std::string after = FieldText(field, a_other);
            if (before != after) changes.push_back(Format("{0}: {1} => {2}", field.name, before, after));
        } catch (const std::exception& failure) {
            Log::Warning("Error when comparing field! {0}", failure.what());
        }
    }
    return Join(changes, a_delimiter);
}

void CompareReferenceFields(const Boxed& a_previous, const Boxed& a_current, std::string_view a_prefix,
                            std::string_view a_name, std::string& a_builder) {
    const auto isTextOrMissing = [](const Boxed& a_value) { return a_value.IsEmpty() || a_value.Is<std::string>(); };
    const bool texts = isTextOrMissing(a_previous) && isTextOrMissing(a_current);
    const auto describe = [texts](const Boxed& a_value) -> std::string {
        if (texts && a_value.ToString().empty()) return "Empty string";
        return a_value.IsEmpty() ? "null" : a_value.ToString();
    };
    // Texts are compared by content, with a missing value counted as a text. Otherwise only a pair
    // of arrays is passed over, so a missing value that becomes the number 5 gives a line ending
    // in "null -> 5".
    if (texts ? a_previous.ToString() == a_current.ToString()
              : a_previous.Is<BoxedArray>() && a_current.Is<BoxedArray>())
        return;
    a_builder += Format("{0} {1} {2} -> {3}\n", a_prefix, a_name, describe(a_previous), describe(a_current));
}

}  // namespace ExtensionMethods::Extensions
