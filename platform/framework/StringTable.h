#pragma once
// The string table: the class library's own standard texts, and the program's strings once they are
// registered (resources/ does that). Strings are found by their resource number.

#include "WinDefs.h"

#include <initializer_list>
#include <utility>

class CString;

// Registers strings; a later registration of a number replaces the earlier one.
void AfxRegisterStrings(std::initializer_list<std::pair<UINT, const char*>> strings);
// The text of string id, or null when the table has none.
const char* AfxFindString(UINT id);

// Replaces "%1" in the format text with the argument (the class library's AfxFormatString1).
void AfxFormatString1(CString& result, UINT formatId, LPCTSTR argument);
void AfxFormatString2(CString& result, UINT formatId, LPCTSTR argument1, LPCTSTR argument2);

// Part iSubString (from 0) of a text whose parts are separated by chSep: a command string's prompt (0) and
// tooltip (1), a document string's fields. FALSE, with rString empty, when the text has fewer parts.
BOOL AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, char chSep = '\n');
