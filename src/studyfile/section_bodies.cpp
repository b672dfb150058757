#include "studyfile/section_bodies.h"

bool ReadMixedBody(ByteReader& in, TextTable& table, StudyType type,
                   const std::function<void(int done, int total)>& progress)
{
    return false;
}

bool WriteMixedBody(ByteWriter& out, const TextTable& table, StudyType type,
                    const std::function<void(int done, int total)>& progress)
{
    return false;
}
