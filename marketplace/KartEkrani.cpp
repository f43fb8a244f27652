/*
 * Creates the named buttons of the card screens and wraps their work so that failures reach
 * mesajliYap in one form.
 */
#include "marketplace/KartEkrani.h"

#include "marketplace/KartYazici.h"
#include "products/BarkodNumaralama.h"
#include "shell/FormAraclari.h"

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
    // shown as mesajliYap shows a failure: a refusal as its text, any other under the step
    return mesajliYap([&] {
        try {
            is();
        } catch (const Abort&) {
            // Handled ahead of Error, so an Abort neither runs once nor gets a failure text.
            throw;
        } catch (const Error& e) {
            // Runs before the rethrow, hence before the message is shown.
            if (once)
                once();
            // The bare throw keeps the refusal's own type.
            if (dynamic_cast<const KartReddi*>(&e) || dynamic_cast<const BarkodHatasi*>(&e))
                throw;
            throw Error(failureText(islem, e));
        }
    });
}

} // namespace talvo
