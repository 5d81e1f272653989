/*
 * Reads balance settings from two forms, a line of Field=Value pairs and a JSON text, into
 * BalanceSetting records, and writes such a record onto a ContainerBalance. Both readers take the
 * known field names and their ranges from the registered component type, so a name or number it
 * does not allow is refused with a LabSettingsError before a record is returned. ApplyBalance
 * relies on that check having happened. Settings of other components, written with an object path,
 * come only from the pair form and are kept apart in `fields`.
 */
#include "app/lab_settings.hpp"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/game_types.hpp"
#include "host/scene/json_text.hpp"
#include "host/scene/object_path.hpp"
#include "host/scene/text_file.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/container_balance.hpp"

namespace app {

namespace {

// Deeper than a list of flat objects needs, so that a value nested inside an entry is refused
// as a value of the wrong kind rather than as malformed JSON.
constexpr int kMaxNesting = 8;
// A setting's name is a column of the table.
constexpr std::size_t kMaxNameBytes = 60;

// The balance record's own description: the lab takes the fields and ranges a scene may give.
const host::ComponentType& BalanceType() {
    const host::ComponentType* t = GameTypes().FindComponent("ContainerBalance");
    return *t;
}

// Call it with a name CheckField has accepted: the field that is found is used at once. Both
// readers check the name first for this reason.
const host::NumberRange& RangeOf(const std::string& field) {
    return BalanceType().FindField(field)->range;
}

std::string KnownFields() {
    std::string out;
    for (const std::string& f : BalanceFieldNames()) {
        out += (out.empty() ? "" : ", ") + f;
    }
    return out;
}

// `where` opens the message, so the user sees which option or file entry held the name, followed
// by the full list of names that would do.
void CheckField(const std::string& field, const std::string& where) {
    const auto& names = BalanceFieldNames();
    if (std::find(names.begin(), names.end(), field) == names.end()) {
        throw LabSettingsError(where + ": unknown balance field " + host::Quoted(field) +
                               "; use one of " + KnownFields());
    }
}

}  // namespace

// `kFieldName` and `kField` run in parallel: the position of a name in the first picks the pointer
// to member in the second. Fields the setting does not give keep the value `b` already has, and
// `setting.fields` is left for others to apply.
void ApplyBalance(const BalanceSetting& setting, cauldron::ContainerBalance& b) {
    using cauldron::ContainerBalance;
    for (const auto& [field, value] : setting.values) {
        // Fields were checked when the setting was read; an unknown one is a broken invariant.
        const auto at = std::find(ContainerBalance::kFieldName.begin(),
                                  ContainerBalance::kFieldName.end(), field);
        assert(at != ContainerBalance::kFieldName.end());
        b.*ContainerBalance::kField[static_cast<std::size_t>(
               at - ContainerBalance::kFieldName.begin())] = value;
    }
}

// Built on the first call, in the order of the type's fields, and kept for the rest of the run, so
// callers may hold on to the reference.
const std::vector<std::string>& BalanceFieldNames() {
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const host::FieldInfo& f : BalanceType().fields) {
            names.push_back(f.name);
        }
        return names;
    }();
    return kNames;
}

// Splits at commas: "Health=8,Main Camera/MultipleTouch.launchSpeedFactor=5" puts Health into
// `values` and the second part into `fields`. An empty text gives a setting called "default" with
// no values. A comma at the very end passes, while two in a row make an empty part, which is
// refused.
BalanceSetting ParseBalancePairs(const std::string& pairs, const std::string& where) {
    BalanceSetting s;
    s.name = pairs.empty() ? "default" : pairs;
    std::stringstream parts(pairs);
    for (std::string part; std::getline(parts, part, ',');) {
        const auto eq = part.find('=');
        if (eq == std::string::npos || eq == 0) {
            throw LabSettingsError(where + ": " + host::Quoted(part) +
                                   " is not Field=Value (for example Health=8)");
        }
        const std::string field = part.substr(0, eq);
        const std::string text = part.substr(eq + 1);
        // A slash left of the first '=' marks an object path. The whole part is handed on, since
        // ParseFieldSet does its own split, and such paths are not tested for being given twice.
        if (field.find('/') != std::string::npos) {
            s.fields.push_back(ParseFieldSet(part, where));
            continue;
        }
        CheckField(field, where);
        std::int32_t value = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // from_chars stops at the first character it can't use, so "8x" parses as 8 and is caught
        // by `ptr != end`; a number too large for 32 bits is caught by `ec`. The range comes last,
        // when `value` is known to hold the whole text.
        if (text.empty() || ec != std::errc() || ptr != end || !RangeOf(field).Contains(value)) {
            throw LabSettingsError(where + ": " + field + " takes " + RangeOf(field).Text(true) +
                                   ", got " + host::Quoted(text));
        }
        // Refused rather than letting the later value win, so "Health=8,Health=9" can't quietly
        // drop one of the two.
        if (s.values.count(field) != 0) {
            throw LabSettingsError(where + ": " + field + " is given twice");
        }
        s.values[field] = value;
    }
    return s;
}

// Cuts at the last '=', then at the last '/' before it, then at the first '.' after that slash, so
// an object's name may itself hold dots. Only the form is checked here, not whether such an object
// or field exists; the path is kept whole.
FieldSet ParseFieldSet(const std::string& text, const std::string& where) {
    const auto eq = text.rfind('=');
    const std::string path = eq == std::string::npos ? text : text.substr(0, eq);
    const auto slash = path.rfind('/');
    const auto dot = slash == std::string::npos ? std::string::npos : path.find('.', slash);
    // Besides a missing separator, this refuses an empty object ("/Touch.x=5"), an empty component
    // ("Main Camera/.x=5") and an empty field ("Main Camera/Touch.=5").
    if (eq == std::string::npos || slash == std::string::npos || slash == 0 ||
        dot == std::string::npos || dot == slash + 1 || dot + 1 == path.size()) {
        throw LabSettingsError(where + ": " + host::Quoted(text) +
                               " is not Object/Component.field=value (for example \"Main "
                               "Camera/MultipleTouch.launchSpeedFactor=5\")");
    }
    const std::string number = text.substr(eq + 1);
    FieldSet f;
    f.path = path;
    // strtod rather than from_chars, which libc++ (the browser's, clang's) has for integers
    // only; the game runs in the "C" locale. What from_chars would refuse is refused here too:
    // leading space, a sign of +, hex.
    char* stop = nullptr;
    const bool plain = !number.empty() &&
                       (std::isdigit(static_cast<unsigned char>(number[0])) || number[0] == '-' ||
                        number[0] == '.') &&
                       number.find_first_of("xX") == std::string::npos;
    f.value = plain ? std::strtod(number.c_str(), &stop) : 0.0;
    // `stop` is still null when `plain` is false, so that test has to come first. The others catch
    // what strtod lets through: "5abc" stops early, a lone "-" converts nothing, and "1e999" or
    // "-inf" is not finite.
    if (!plain || stop != number.c_str() + number.size() || !std::isfinite(f.value)) {
        throw LabSettingsError(where + ": " + host::Shortened(path) + " takes a number, got " +
                               host::Quoted(number));
    }
    return f;
}

// The list {"settings": [{"name": "long", "Health": 10}, {"Health": 8}]} gives two settings,
// "long" and "setting 2", in file order. `name` serves only the messages. One bad entry refuses
// the whole text, so a caller does not get part of a list.
std::vector<BalanceSetting> ParseBalanceFile(const std::string& text, const std::string& name) {
    using nlohmann::json;
    json doc;
    try {
        // A settings file is a list of flat objects: three levels.
        doc = host::ParseJson(text, name, kMaxNesting);
    } catch (const host::JsonError& e) {
        // Passed on as the error type of this reader, so callers have a single type to catch.
        throw LabSettingsError(e.what());
    }
    if (!doc.is_object() || !doc.contains("settings") || !doc["settings"].is_array()) {
        throw LabSettingsError(name +
                               ": expected an object with a list \"settings\", as in "
                               "{\"settings\": [{\"name\": \"long\", \"Health\": 10}]}");
    }
    // A balance field written beside the list instead of inside an entry would otherwise have no
    // effect and no message.
    for (const auto& [key, value] : doc.items()) {
        if (key != "settings") {
            throw LabSettingsError(name + ": " + host::Shortened(key, 60) +
                                   ": unknown entry; the file holds only "
                                   "\"settings\"");
        }
    }
    std::vector<BalanceSetting> out;
    const json& list = doc["settings"];
    if (list.empty()) {
        throw LabSettingsError(name + ": settings: the list is empty; give at least one setting");
    }
    if (list.size() > kMaxLabSettings) {
        throw LabSettingsError(name + ": settings: " + std::to_string(list.size()) +
                               " settings; the lab compares at most " +
                               std::to_string(kMaxLabSettings) + " at once");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = name + ": settings[" + std::to_string(i) + "]";
        const json& entry = list[i];
        if (!entry.is_object()) {
            throw LabSettingsError(at + ": expected an object, got " + host::ShortJson(entry));
        }
        BalanceSetting s;
        // The fallback name counts from 1 while the place in messages counts from 0: the first
        // entry is "setting 1" and settings[0].
        s.name = "setting " + std::to_string(i + 1);
        for (const auto& [key, value] : entry.items()) {
            if (key == "name") {
                if (!value.is_string() || value.get<std::string>().empty() ||
                    value.get<std::string>().size() > kMaxNameBytes) {
                    throw LabSettingsError(at + ".name: expected a text of 1 to " +
                                           std::to_string(kMaxNameBytes) + " characters, got " +
                                           host::ShortJson(value));
                }
                s.name = value.get<std::string>();
                continue;
            }
            CheckField(key, at + "." + host::Shortened(key, 60));
            // Compared as a double: a whole number above the signed 64-bit range would wrap
            // around if read as one.
            if (!value.is_number_integer() || !RangeOf(key).Contains(value.get<double>())) {
                throw LabSettingsError(at + "." + key + ": expected " + RangeOf(key).Text(true) +
                                       ", got " + host::ShortJson(value));
            }
            // Only JSON integers get this far: 8 passes, but 8.0 and "8" were refused above. The
            // value is read as a double again, the same way the range check read it.
            s.values[key] = static_cast<std::int32_t>(value.get<double>());
        }
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<BalanceSetting> LoadBalanceFile(const std::string& path) {
    std::string text;
    // ReadTextFile answers with the reason it failed, and an empty answer means `text` is filled.
    if (const std::string why = host::ReadTextFile(path, text, "check the --balance-file path");
        !why.empty()) {
        throw LabSettingsError(why);
    }
    return ParseBalanceFile(text, path);
}

}  // namespace app
