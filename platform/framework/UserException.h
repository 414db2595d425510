#pragma once
// CUserException: an operation stopped because of the user's input, which has already been reported.

#include "Exception.h"

class CUserException : public CException
{
    DECLARE_DYNAMIC(CUserException)
};

// Raises a CUserException.
[[noreturn]] void AfxThrowUserException();
