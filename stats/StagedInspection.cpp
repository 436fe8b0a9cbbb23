/*
 * Turns curtailing method codes into the decisions that end a first or later stage early.
 */
#include "stats/StagedInspection.h"

namespace Brosquin
{

StageCurtailing DefectivesStageCurtailing(std::uint8_t method)
{
    switch (method)
    {
    case 0:
        return {};
    case 2:
        return {{true, false}, {true, false}};
    case 3:
        return {{false, true}, {false, true}};
    case 4:
        return {{false, false}, {true, true}};
    case 5:
        return {{false, false}, {true, false}};
    case 6:
        return {{false, false}, {false, true}};
    default:
        return {{true, true}, {true, true}};
    }
}

namespace
{

StageCurtailing RejectionCurtailing(bool curtailed, bool firstStageToo)
{
    // Plans for defects never curtail acceptance; the first stage curtails rejection only when
    // firstStageToo is set as well.
    return {{false, curtailed && firstStageToo}, {false, curtailed}};
}

} // namespace

StageCurtailing DefectsDoubleStageCurtailing(std::uint8_t method)
{
    return RejectionCurtailing(method != 0, method == 1);
}

StageCurtailing DefectsMultipleStageCurtailing(std::uint8_t method)
{
    return RejectionCurtailing(method != 0, method != 2);
}

} // namespace Brosquin
