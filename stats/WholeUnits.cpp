#include "stats/WholeUnits.h"

namespace Brosquin
{

namespace wholeUnits
{

Scratch& ScratchSpace()
{
    thread_local Scratch scratch;
    return scratch;
}

} // namespace wholeUnits

} // namespace Brosquin
