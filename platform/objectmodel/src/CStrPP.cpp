/*
 * Text operations on the held m_text, each taking a null C string as empty text.
 */
#include "ZVXPBE15StdLibCOM/CStrPP.h"

#include <cstring>

CStrPP& CStrPP::operator=(const char* text) {
    m_text = text ? text : "";
    return *this;
}

CStrPP& CStrPP::AddStr(const char* text) {
    if (text) m_text += text;
    return *this;
}

// Null, empty or absent text gives -1; otherwise the last match's start, so "abab" with "ab" gives
// 2.
int CStrPP::FindLast(const char* text) const {
    if (!text || !*text) return -1;
    const auto pos = m_text.rfind(text);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CStrPP CStrPP::Left(int count) const {
    if (count <= 0) return CStrPP();
    return CStrPP(m_text.substr(0, static_cast<std::size_t>(count)));
}

int CStrPP::strCompare(const char* a, const char* b) {
    return std::strcmp(a ? a : "", b ? b : "");
}

CStrPP::~CStrPP() = default;
