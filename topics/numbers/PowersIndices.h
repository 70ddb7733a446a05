#pragma once

// The "POWERS AND INDICES" topic window: a power written out as a repeated product, fractional
// indices as roots, the index laws for multiplying and dividing powers of one base, and a product
// and quotient of powers of different bases worked in the ordinary way.
//
// The last page's value buttons edit either the four indices or the four bases; its second action
// button switches between them, and the choice lasts for the whole run.

#include "frame/TopicWindow.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace quorinth {

class PowersIndices : public TopicWindow {
    Q_OBJECT

public:
    PowersIndices();

    // The pages, by TopicPage(70).
    enum Page {
        PowersPage = 0,
        FractionalIndicesPage = 1,
        MultiplyingPage = 2,
        DividingPage = 3,
        StandardFormPage = 4,
    };

private:
    void setDefaults() override;
    void triggerClicked(int page, int index) override;

    // The values a page offers.
    PageValue baseValue(const QString& name);
    static PageValue indexValue(const QString& name, std::int16_t& index);
    PageValue rootIndexValue();
    // The standard form page's value and action buttons, as the choice of its second action button
    // sets them: the bases or the indices.
    void offerStandardFormButtons();

    // The base text, losing no typed digit (0.0081, 2.50), written into the base's value label
    // while a page draws, so that label and page agree whatever form the value dialog wrote.
    QString baseText() const;
    void showBaseLabel();

    // The page drawers (PowersIndicesPages.cpp).
    void PowersOfNumbersub();
    void FractionalIndicessub();
    void MultiplyIndicessub();
    void DivideIndicessub();
    void StandardFormsub();

    // The values; every Proc_1 sets them back to their defaults.
    float BaseNumber = 0;    // pages 0 to 3, never negative
    std::int16_t Index1 = 0; // pages 0 to 4, -9 to 9 (1 to 9 when typed on page 1)
    std::int16_t Index2 = 0; // pages 2 to 4, -9 to 9
    std::int16_t Index3 = 0; // pages 2 to 4, -9 to 9
    std::int16_t Index4 = 0; // page 4, -9 to 9
    float BaseN1 = 0;        // page 4, with their signs and unlimited
    float BaseN2 = 0;
    float BaseN3 = 0;
    float BaseN4 = 0;
};

} // namespace quorinth
