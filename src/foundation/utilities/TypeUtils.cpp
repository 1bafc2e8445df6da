/*
 * Builds readable names and declarations out of TypeDescription values. Name adds array brackets
 * around BaseName and Generics, and Generics comes back to Name for each argument, so nested types
 * are spelled out to any depth. Signature puts Keywords, Name and Constraints together. The
 * functions read nothing but their arguments, except Find, which asks the type registry.
 */
#include "foundation/utilities/TypeUtils.h"

#include <stdexcept>
#include <utility>

#include "engine/core/data/Fields.h"
#include "foundation/utilities/Collections.h"

namespace TypeUtils {

namespace {

std::string NamesOf(const std::vector<TypeDescription>& a_types, bool a_fullname) {
    return Join(
        IListExtensions::Map(a_types, [a_fullname](const TypeDescription& a_type) { return Name(a_type, a_fullname); }),
        ", ");
}

// Abstract and sealed together read as "static". The words bring their own trailing space, so that
// Keywords has no double space when there is no modifier.
std::string_view Modifier(const TypeDescription& a_type) {
    if (a_type.isAbstract) return a_type.isSealed ? "static " : "abstract ";
    return a_type.isSealed ? "sealed " : "";
}

}  // namespace

std::optional<std::string> ShortName(const TypeDescription& a_type) {
    constexpr std::pair<std::string_view, std::string_view> k_keywords[] = {{"bool", "bool"},
                                                                            {"unsigned char", "byte"},
                                                                            {"char", "char"},
                                                                            {"double", "double"},
                                                                            {"float", "float"},
                                                                            {"int", "int"},
                                                                            {"long", "long"},
                                                                            {"Boxed", "object"},
                                                                            {"short", "short"},
                                                                            {"string", "string"},
                                                                            {"unsigned int", "uint"},
                                                                            {"unsigned long", "ulong"},
                                                                            {"unsigned short", "ushort"},
                                                                            {"void", "void"}};
    for (const auto& [name, keyword] : k_keywords) {
        // The name describes the element of an array, so an array itself has no keyword.
        if (name == a_type.fullName && a_type.arrayRank == 0) return std::string(keyword);
    }
    return std::nullopt;
}

std::string Name(const TypeDescription& a_type, bool a_fullname) {
    if (a_type.arrayRank == 0) return BaseName(a_type, a_fullname) + Generics(a_type, a_fullname);
    TypeDescription element = a_type;
    // Without this the call below would never end. It also lets the element find its keyword: an
    // int of rank 2 gives "int[,]", with one comma fewer than the rank.
    element.arrayRank = 0;
    return Format("{0}[{1}]", Name(element, a_fullname), std::string(a_type.arrayRank - 1, ','));
}

std::string Name(bool a_fullname, std::source_location a_caller) {
    // "void Outer::Class::Method(int)"
    std::string signature = StringExtensions::ReplaceAll(a_caller.function_name(), "(anonymous namespace)::", "");
    // This cut needs the anonymous namespace gone already, since the parenthesis in its name would
    // come first.
    signature = signature.substr(0, signature.find('('));
    // Drops the return type. A constructor has none; then the search gives npos, and npos + 1 is
    // 0, which keeps the whole text.
    const std::string method = signature.substr(signature.find_last_of(" *&") + 1);
    const std::size_t scopeEnd = method.rfind("::");
    // A function outside any class or namespace has no scope to name.
    if (scopeEnd == std::string::npos) return {};
    // The example above leaves "Outer::Class" here and gives "Outer.Class", or "Class" without
    // a_fullname.
    return BaseName({.fullName = StringExtensions::ReplaceAll(method.substr(0, scopeEnd), "::", ".")}, a_fullname);
}

std::string BaseName(const TypeDescription& a_type, bool a_fullname) {
    const std::string& name = a_type.fullName;
    // A name without a dot stays whole, as npos + 1 wraps to 0.
    return ShortName(a_type).value_or(a_fullname ? name : name.substr(name.rfind('.') + 1));
}

std::optional<std::string> GenericClassName(const TypeDescription& a_type, bool a_fullname) {
    return a_type.genericArguments.empty() ? std::nullopt : std::optional(BaseName(a_type, a_fullname));
}

std::string Generics(const TypeDescription& a_type, bool a_fullname) {
    return a_type.genericArguments.empty() ? "" : Format("<{0}>", NamesOf(a_type.genericArguments, a_fullname));
}

std::string Constraints(const TypeDescription& a_type, bool a_fullname) {
    std::vector<std::string> clauses;
    for (const TypeDescription& parameter : a_type.genericArguments) {
        // Arguments that are already filled in, and open parameters without constraints, add no
        // clause.
        if (!parameter.isGenericParameter || parameter.constraints.empty()) continue;
        clauses.push_back(Format("where {0} : {1}", parameter.fullName, NamesOf(parameter.constraints, a_fullname)));
    }
    return Join(clauses, ' ');
}

std::string Keywords(const TypeDescription& a_type) {
    // Both tables follow the order of the enums Access and Kind, whose values index them. A new
    // enumerator needs its word at the same place.
    constexpr std::string_view k_access[] = {"public", "protected", "internal", "protected internal", "private"};
    constexpr std::string_view k_kinds[] = {"class", "struct", "enum", "interface", "delegate"};
    const auto access = static_cast<std::size_t>(a_type.access);
    // The cast to an unsigned type makes a negative value large, so this one comparison catches
    // values off either end.
    if (access >= std::size(k_access)) throw std::invalid_argument("Can't work out protection for " + Name(a_type));
    return Format("{0} {1}{2}", k_access[access], Modifier(a_type), k_kinds[static_cast<int>(a_type.kind)]);
}

std::string Signature(const TypeDescription& a_type, bool a_fullname) {
    const std::string constraints = Constraints(a_type);
    // The shorter format avoids a trailing space when there are no constraints.
    return Format(constraints.empty() ? "{0} {1}" : "{0} {1} {2}", Keywords(a_type), Name(a_type, a_fullname),
                  constraints);
}

std::string MethodName(const TypeDescription& a_declaringType, const TypeDescription& a_method, bool a_fullname) {
    return Format("{0}.{1}{2}()", Name(a_declaringType, a_fullname), a_method.fullName, Generics(a_method, a_fullname));
}

// Each argument brings its own arguments along, and repeated types stay in the list. A map from
// string to a list of int gives the map, string, the list and int.
std::vector<TypeDescription> WithGenerics(const TypeDescription& a_type) {
    std::vector types(1, a_type);
    for (const TypeDescription& argument : a_type.genericArguments)
        types = ArrayExtensions::Concatenate(std::move(types), WithGenerics(argument));
    return types;
}

// Turns the registry's null into an exception, so callers can use the reference without a check.
const TypeInfo& Find(std::string_view a_name) {
    if (const TypeInfo* type = TypeRegistry::Find(a_name)) return *type;
    throw std::invalid_argument("Failed to get type " + std::string(a_name));
}

}  // namespace TypeUtils
