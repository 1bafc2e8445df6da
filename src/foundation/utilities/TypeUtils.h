#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/core/data/TypeInfo.h"

/// A type as its declaration reads. Of fills in what the compiler knows; the rest (access, open parameters and their
/// constraints) is for whoever describes a type by hand.
struct TypeDescription {
    enum class Access { Public, Protected, Internal, ProtectedInternal, Private };
    enum class Kind { Class, Struct, Enum, Interface, Delegate };

    std::string fullName;  ///< dotted, without generic arguments
    Kind kind = Kind::Class;
    Access access = Access::Public;
    bool isAbstract = false;
    bool isSealed = false;
    bool isGenericParameter = false;
    int arrayRank = 0;  ///< above 0 the other members describe the element
    std::vector<TypeDescription> genericArguments;
    std::vector<TypeDescription> constraints;  ///< of a generic parameter

    template <class T>
    static TypeDescription Of() {
        using Element = std::remove_cv_t<std::remove_all_extents_t<T>>;
        const std::string& name = TypeName<Element>();
        return {.fullName = name.substr(0, name.find('<')),
                .kind = std::is_enum_v<Element>                 ? Kind::Enum
                        : std::is_trivially_copyable_v<Element> ? Kind::Struct
                                                                : Kind::Class,
                .isAbstract = std::is_abstract_v<Element>,
                .isSealed = std::is_final_v<Element>,
                .arrayRank = std::rank_v<T>,
                .genericArguments = ArgumentsOf(static_cast<Element*>(nullptr))};
    }

private:
    static std::vector<TypeDescription> ArgumentsOf(const void*) { return {}; }
    static std::vector<TypeDescription> ArgumentsOf(const std::string*) { return {}; }
    template <class T>
    static std::vector<TypeDescription> ArgumentsOf(const std::vector<T>*) {
        return {Of<T>()};
    }
    template <template <class...> class Generic, class... Arguments>
    static std::vector<TypeDescription> ArgumentsOf(const Generic<Arguments...>*) {
        return {Of<Arguments>()...};
    }
};

/// Types as text for people. Without a_fullname, namespaces and enclosing classes are left out.
namespace TypeUtils {

/// The keyword of a built-in type.
std::optional<std::string> ShortName(const TypeDescription& a_type);
std::string Name(const TypeDescription& a_type, bool a_fullname = true);
template <class T>
std::string Name(bool a_fullname = true) {
    return Name(TypeDescription::Of<T>(), a_fullname);
}
/// Of the class whose method calls this.
std::string Name(bool a_fullname = true, std::source_location a_caller = std::source_location::current());

/// Without the generic arguments.
std::string BaseName(const TypeDescription& a_type, bool a_fullname = true);
std::optional<std::string> GenericClassName(const TypeDescription& a_type, bool a_fullname = true);
/// "<int, string>"
std::string Generics(const TypeDescription& a_type, bool a_fullname = true);
/// "where T : Component"
std::string Constraints(const TypeDescription& a_type, bool a_fullname = true);
/// "public sealed class"
std::string Keywords(const TypeDescription& a_type);
std::string Signature(const TypeDescription& a_type, bool a_fullname = true);
/// The method is described by its name and its generic arguments.
std::string MethodName(const TypeDescription& a_declaringType, const TypeDescription& a_method, bool a_fullname = true);
/// The type, then those of its generic arguments, depth first.
std::vector<TypeDescription> WithGenerics(const TypeDescription& a_type);

/// A registered type. Throws std::invalid_argument.
const TypeInfo& Find(std::string_view a_name);

}  // namespace TypeUtils
