/*
 * CStatic's constructor and destructor are defaulted and add no behaviour.
 */
#include "framework/include/CStatic.h"

CStatic::CStatic() = default;

CStatic::~CStatic() = default;
