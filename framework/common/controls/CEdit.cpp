/*
 * CEdit's constructor and destructor are defaulted and add no behaviour.
 */
#include "framework/include/CEdit.h"

CEdit::CEdit() = default;

CEdit::~CEdit() = default;
