/*
 * Creates autoreleased cells, which keep index -1 until a table places them.
 */
#include "BaseCore/ZQTableViewCell.h"

ZQTableViewCell* ZQTableViewCell::create() { return eng::createAutoreleased<ZQTableViewCell>(); }
