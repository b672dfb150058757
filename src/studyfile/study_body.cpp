/*
 * Gives every study type one of five body layouts, each a set of a shape function, a reader and a
 * writer, so the file reader and writer reach a type's body only through StudyBodyOf. MixedShape
 * sizes the table of the two types made of sections from the head's section count.
 */
#include "studyfile/study_body.h"

#include <array>

#include "studyfile/body_items.h"
#include "studyfile/body_lists.h"
#include "studyfile/body_matching.h"
#include "studyfile/body_multiple_choice.h"
#include "studyfile/enum_column.h"
#include "studyfile/section_bodies.h"

namespace {

// The five layouts of a body.
constexpr StudyBody MultipleChoiceBody{MultipleChoiceShape, ReadMultipleChoiceBody, WriteMultipleChoiceBody};
// Seven of the types listed share this layout: Equals, True/False, Question-Answer, Cards, Fill in
// the blank and both Know types.
constexpr StudyBody ItemBody{ItemBodyShape, ReadItemBody, WriteItemBody};
constexpr StudyBody MatchingBody{MatchingShape, ReadMatchingBody, WriteMatchingBody};
constexpr StudyBody ListBody{ListShape, ReadListBody, WriteListBody};
constexpr StudyBody MixedBody{MixedShape, ReadMixedBody, WriteMixedBody};

// StudyBodyOf reads this column at the type's underlying value, so each of the thirteen types
// listed has exactly one body.
constexpr EnumColumn<StudyType, StudyTypeCount, StudyBody> kBodies =
        MakeEnumColumn<StudyType, StudyTypeCount, StudyBody>({
                {StudyType::MultipleChoice, MultipleChoiceBody},
                {StudyType::Equals, ItemBody},
                {StudyType::TrueFalse, ItemBody},
                {StudyType::QuestionAnswer, ItemBody},
                {StudyType::Cards, ItemBody},
                {StudyType::Matching, MatchingBody},
                {StudyType::FillInTheBlank, ItemBody},
                {StudyType::ListOrder, ListBody},
                {StudyType::ListWords, ListBody},
                {StudyType::KnowDefinition, ItemBody},
                {StudyType::KnowTerm, ItemBody},
                {StudyType::AllTypes, MixedBody},
                {StudyType::Test, MixedBody},
        });

}  // namespace

const StudyBody& StudyBodyOf(StudyType type) { return kBodies[static_cast<std::size_t>(type)]; }

std::optional<TableShape> MixedShape(const StudyHead& head, const BodyStart& body)
{
    const bool test = head.Type() == StudyType::Test;
    // The section count byte, and for a "Test" the total points, stand before the sections.
    const std::size_t fixedBytes = test ? 5 : 1;
    // Count word (2), task text (2), restart byte (1), type code (1); a "Test" adds the points word.
    const std::size_t smallestSection = test ? 8 : 6;
    // For example, a Test announcing 3 sections needs room for 5 fixed bytes and at least 8 bytes
    // for each section. A count the body cannot hold gives no shape, and the file is then refused
    // as Malformed.
    if (!BodyCanHold(body, fixedBytes, head.sectionCount, smallestSection)) return std::nullopt;
    // Sections start at row Section::firstRow, one row each, so the rows before it stay for the
    // head.
    return TableShape{static_cast<int>(head.sectionCount) + Section::firstRow, SectionColumns};
}
