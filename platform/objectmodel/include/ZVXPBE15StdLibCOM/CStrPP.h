#pragma once
// Single-byte string of the object model. Texts are Windows-1252 bytes and are
// never converted here.
#include <string>
#include <string_view>

#include "ZVXPBE15StdLibCOM/Export.h"

class ZVX_OM_API CStrPP {
public:
    CStrPP() = default;
    // Implicit, so that a text constant goes wherever the object model takes
    // a CStrPP: object->putLabel("|en|Level").
    CStrPP(const char* text) : m_text(text ? text : "") {}  // NOLINT(google-explicit-constructor)
    explicit CStrPP(std::string text) : m_text(std::move(text)) {}
    CStrPP(const CStrPP&) = default;
    CStrPP(CStrPP&&) noexcept = default;
    CStrPP& operator=(const CStrPP&) = default;
    CStrPP& operator=(CStrPP&&) noexcept = default;
    CStrPP& operator=(const char* text);
    virtual ~CStrPP();  // defined in the library: its vtable lives there

    int Length() const { return static_cast<int>(m_text.size()); }
    const char* ptr() const { return m_text.c_str(); }
    // Implicit, so that a CStrPP goes wherever a C string is taken: the C
    // string functions, and this class's own operations (strCompare, FindLast).
    operator const char*() const { return m_text.c_str(); }  // NOLINT(google-explicit-constructor)
    const std::string& str() const { return m_text; }

    // Appends a text; returns this string.
    CStrPP& AddStr(const char* text);
    CStrPP& AddStr(const CStrPP& text) { return AddStr(text.ptr()); }
    // Position of the last occurrence of the text, -1 when it does not occur
    // (an empty text occurs nowhere).
    int FindLast(const char* text) const;
    // The first count characters; a negative count gives the empty text, a
    // count beyond the end the whole text.
    CStrPP Left(int count) const;

    // 0 when both texts are equal (byte for byte); null counts as the empty text.
    static int strCompare(const char* a, const char* b);

    friend bool operator==(const CStrPP& a, const CStrPP& b) { return a.m_text == b.m_text; }
    friend CStrPP operator+(const CStrPP& a, const CStrPP& b) {
        CStrPP r(a);
        r.AddStr(b);
        return r;
    }

private:
    std::string m_text;
};
