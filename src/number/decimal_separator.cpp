#include "number/number_text.h"

namespace kord {

char DecimalSeparator = '.';

}  // namespace kord
