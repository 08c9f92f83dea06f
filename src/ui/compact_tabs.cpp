/*
 * Narrows a tab bar's tabs through a proxy style that alters one metric.
 */
#include "ui/compact_tabs.h"

#include <QProxyStyle>
#include <QTabBar>

namespace {

class CompactTabsStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_TabBarTabHSpace ? value / 6 : value;
  }
};

}  // namespace

void MakeTabsCompact(QTabBar* tabs) {
  auto* style = new CompactTabsStyle;  // without a base: the application's style
  // setStyle takes no ownership, so the parent is what deletes the style.
  style->setParent(tabs);
  tabs->setStyle(style);
}
