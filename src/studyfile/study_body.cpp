#include "studyfile/study_body.h"

#include <array>

#include "studyfile/body_items.h"
#include "studyfile/body_lists.h"
#include "studyfile/body_matching.h"
#include "studyfile/body_multiple_choice.h"
#include "studyfile/section_bodies.h"

namespace {

// By StudyType code.
const std::array<StudyBody, StudyTypeCount> kBodies = {{
        {MultipleChoiceShape, ReadMultipleChoiceBody, WriteMultipleChoiceBody},  // Multiple Choice
        {ItemBodyShape, ReadItemBody, WriteItemBody},                            // Equals
        {ItemBodyShape, ReadItemBody, WriteItemBody},                            // True/False
        {ItemBodyShape, ReadItemBody, WriteItemBody},                            // Question - Answer
        {ItemBodyShape, ReadItemBody, WriteItemBody},                            // Cards
        {MatchingShape, ReadMatchingBody, WriteMatchingBody},                    // Matching
        {ItemBodyShape, ReadItemBody, WriteItemBody},                            // Fill in the blank
        {ListShape, ReadListBody, WriteListBody},                                // List - Order
        {ListShape, ReadListBody, WriteListBody},                                // List - Words
        {ItemBodyShape, ReadItemBody, WriteItemBody},                            // Know definition
        {ItemBodyShape, ReadItemBody, WriteItemBody},                            // Know term
        {MixedShape, ReadMixedBody, WriteMixedBody},                             // All types
        {MixedShape, ReadMixedBody, WriteMixedBody},                             // Test
}};

}  // namespace

const StudyBody& StudyBodyOf(StudyType type) { return kBodies[static_cast<std::size_t>(type)]; }

std::optional<TableShape> MixedShape(const StudyHead& head, const BodyStart& body)
{
    const bool test = head.Type() == StudyType::Test;
    // The section count byte, and for a "Test" the total points, stand before the sections.
    const std::size_t fixedBytes = test ? 5 : 1;
    // Count word (2), task text (2), restart byte (1), type code (1); a "Test" adds the points word.
    const std::size_t smallestSection = test ? 8 : 6;
    if (!BodyCanHold(body, fixedBytes, head.sectionCount, smallestSection)) return std::nullopt;
    return TableShape{static_cast<int>(head.sectionCount) + Section::firstRow, SectionColumns};
}
