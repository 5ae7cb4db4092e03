/*
 * Gives dialog code one way to reach the size, colour, style and setter of whichever text field it
 * edits. A caller asks for a field's table and applies its member pointers to its own RecFX, as in
 * (rec.*access.size)(); the tables refer to no record, so one table serves them all.
 */
#include "items/RecFXFields.h"

#include <stdexcept>

const RecFXFieldAccess& FieldAccess(RecFX::Field field)
{
    // A static table outlives the call, which is what makes returning a reference valid. Values
    // follow the struct's order: size, colour, style, set.
    static const RecFXFieldAccess header{&RecFX::GetHeaderSize, &RecFX::GetHeaderColor, &RecFX::GetHeaderStyle,
                                         &RecFX::SetHeaderFormat};
    static const RecFXFieldAccess subHeader{&RecFX::GetSubHeaderSize, &RecFX::GetSubHeaderColor,
                                            &RecFX::GetSubHeaderStyle, &RecFX::SetSubHeaderFormat};
    static const RecFXFieldAccess sideText{&RecFX::GetSideTextSize, &RecFX::GetSideTextColor,
                                           &RecFX::GetSideTextStyle, &RecFX::SetSideTextFormat};
    static const RecFXFieldAccess price{&RecFX::GetPriceSize, &RecFX::GetPriceColor, &RecFX::GetPriceStyle,
                                        &RecFX::SetPriceFormat};
    static const RecFXFieldAccess reference{&RecFX::GetReferenceSize, &RecFX::GetReferenceColor,
                                            &RecFX::GetReferenceStyle, &RecFX::SetReferenceFormat};
    static const RecFXFieldAccess comment{&RecFX::GetCommentSize, &RecFX::GetCommentColor, &RecFX::GetCommentStyle,
                                          &RecFX::SetCommentFormat};
    static const RecFXFieldAccess bullet{&RecFX::GetBulletPointSize, &RecFX::GetBulletPointColor,
                                         &RecFX::GetBulletPointStyle, &RecFX::SetBulletPointFormat};
    switch (field) {
    case RecFX::kHeader: return header;
    case RecFX::kSubHeader: return subHeader;
    case RecFX::kSideText: return sideText;
    case RecFX::kPrice: return price;
    case RecFX::kReference: return reference;
    case RecFX::kComment: return comment;
    case RecFX::kBulletPoint: return bullet;
    // Bottom text, border and background lack one or more of the four accessors, so no complete
    // table can be built for them.
    default: throw std::invalid_argument("not a text field");
    }
}
