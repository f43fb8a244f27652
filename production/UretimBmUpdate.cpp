/*
 * One base form runs a rebuild of finished quantities and lists the lines it changed; two thin
 * subclasses supply its name, title, failure text and the service method to run. TAMAM clears the
 * old result, hands the stored function a progress callback and fills the list once that function
 * has returned, so a cancelled or failed run leaves the list empty. The callback moves the bar and
 * passes the user's cancel back to the service.
 */
#include "production/UretimBmUpdate.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "production/UretimBmService.h"
#include "shell/FormAraclari.h"
#include "shell/IslemIlerleme.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFUretimBmTaban::TFUretimBmTaban(const QString& ad, const QString& baslik, const QString& hataMetni, Calistir calistir,
                                 QWidget* parent)
    : TFBaseForm(parent), m_hataMetni(hataMetni), m_calistir(std::move(calistir))
{
    setObjectName(ad);
    setWindowTitle(baslik);
    auto* root = new QVBoxLayout(cxGroupBox1);
    lbGuncelle = new QListWidget(cxGroupBox1);
    lbGuncelle->setObjectName(QStringLiteral("lbGuncelle"));
    root->addWidget(lbGuncelle, 1);
    pg = new QProgressBar(cxGroupBox1);
    pg->setObjectName(QStringLiteral("pg"));
    root->addWidget(pg);
    auto* dugmeler = new QHBoxLayout;
    root->addLayout(dugmeler);
    dugmeleriEkle(dugmeler, cxGroupBox1, {{&BtnTamam, "BtnTamam", "TAMAM"}, {&BtnCikis, "BtnCikis", "ÇIKIŞ"}});
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFUretimBmTaban::BtnTamamClick()
{
    lbGuncelle->clear();
    pg->setValue(0);
    IslemIlerleme ilerleme(windowTitle(), this);
    QStringList satirlar;
    try {
        UretimBmService sv(*Dm);
        satirlar = m_calistir(sv, [&](int konum, int toplam) {
            // The maximum goes first because QProgressBar ignores a value outside its range: step
            // 150 of 400 would be dropped while the maximum was still 100.
            pg->setMaximum(toplam);
            pg->setValue(konum);
            return ilerleme(konum, toplam);
        });
    } catch (const Abort&) {
        // Rethrown to the guarded click handler, so a cancel does not bring up the form's failure
        // text.
        throw;   // cancelled: rolled back
    } catch (const Error& e) {
        Dialogs::showMessage(failureText(m_hataMetni, e));
        return;
    }
    lbGuncelle->addItems(satirlar);
    // Puts the bar at its end even when the last callback came before the final step.
    pg->setValue(pg->maximum());
}

TFUeBmUpdate::TFUeBmUpdate(QWidget* parent)
    : TFUretimBmTaban(QStringLiteral("FUeBmUpdate"), QStringLiteral("Üretim Emri Bm Update"),
                      QStringLiteral("İşlem başarısız."),
                      [](UretimBmService& s, const std::function<bool(int, int)>& i) { return s.ueGuncelle(i); }, parent)
{
}

TFUretimBMUpdate::TFUretimBMUpdate(QWidget* parent)
    : TFUretimBmTaban(QStringLiteral("FUretimBMUpdate"), QStringLiteral("UMG BM Update"),
                      QStringLiteral("Kayıt Tamamlanamadı!"),
                      [](UretimBmService& s, const std::function<bool(int, int)>& i) { return s.umgGuncelle(i); }, parent)
{
}

} // namespace talvo
