#include "marketplace/KartEkrani.h"

#include "marketplace/KartYazici.h"
#include "platform/Dialogs.h"
#include "products/BarkodNumaralama.h"

#include <QBoxLayout>
#include <QPushButton>

namespace talvo {

QPushButton* kartDugmesi(QWidget* parent, QBoxLayout* layout, const char* ad, const QString& yazi)
{
    auto* b = new QPushButton(yazi, parent);
    b->setObjectName(QString::fromLatin1(ad));
    b->setAutoDefault(false);
    layout->addWidget(b);
    return b;
}

bool kartIslemi(const QString& islem, const std::function<void()>& is, const std::function<void()>& once)
{
    try {
        is();
        return true;
    } catch (const Abort&) {
        throw;
    } catch (const KartReddi& e) {
        if (once)
            once();
        Dialogs::showMessage(e.message());
    } catch (const BarkodHatasi& e) {
        if (once)
            once();
        Dialogs::showMessage(e.message());
    } catch (const Error& e) {
        if (once)
            once();
        Dialogs::showMessage(failureText(islem, e));
    }
    return false;
}

} // namespace talvo
