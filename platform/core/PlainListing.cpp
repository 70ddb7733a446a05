/*
 * Writes the listing text without an exponent. Where ListingText would use one, the value is
 * rewritten from DecimalText's figures, with the listing's blank or minus in front and no zero
 * before the point.
 */
#include "platform/core/PlainListing.h"

#include "platform/core/Numeric.h"

namespace quorinth {

namespace {

template <typename Number> QString PlainListingOf(Number value) {
    const QString listing = ListingText(value);
    if (!listing.contains(u'E')) {
        return listing;
    }
    const QString digits = DecimalText(value, 0, 99);
    // "-0.25" becomes "-.25": mid(2) drops both the sign and the zero, and the sign is put back in
    // front.
    if (digits.startsWith(u"-0.")) {
        return u'-' + digits.mid(2);
    }
    return u' ' + (digits.startsWith(u"0.") ? digits.mid(1) : digits);
}

} // namespace

QString PlainListing(float value) {
    return PlainListingOf(value);
}

QString PlainListing(double value) {
    return PlainListingOf(value);
}

} // namespace quorinth
