/*
 * Dialog that collects the head data of an order: an account, a date range, a description and
 * special terms. FormShow clears the fields each time, EdtCariNoExit looks the account up and
 * fills in its title, and ONAYLA closes the form only if that lookup succeeds. FormClose then
 * reports to the receiver given in the constructor, on confirmation as well as on cancel. AraOk
 * carries the decision from the button to FormClose.
 */
#include "production/AraOK.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "production/UretimBelgesi.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

// alici may be null, in which case nothing is reported. The dialog does not own it, so it has to
// stay alive until the form has closed.
TFAraOK::TFAraOK(SiparisDialogAlicisi* alici, QWidget* parent) : TFBaseForm(parent), m_alici(alici)
{
    // The name is also part of the key that the account search is called with.
    setObjectName(QStringLiteral("FAraOK"));
    setWindowTitle(QStringLiteral("Sipariş"));
    auto* g = new QGridLayout(cxGroupBox1);
    const auto edit = [&](const char* ad) {
        auto* e = new QLineEdit(cxGroupBox1);
        e->setObjectName(QLatin1String(ad));
        return e;
    };
    const auto tarih = [&](const char* ad) {
        auto* d = new QDateEdit(cxGroupBox1);
        d->setObjectName(QLatin1String(ad));
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    EdtCariNo = edit("EdtCariNo");
    EdtCariUnvan = edit("EdtCariUnvan");
    EdtCariUnvan->setReadOnly(true);
    EdtBasTarih = tarih("EdtBasTarih");
    EdtBitTarih = tarih("EdtBitTarih");
    EdtAciklama = edit("EdtAciklama");
    EdtOzelSartlar = edit("EdtOzelSartlar");
    int r = 0;
    for (const auto& [etiket, w] : QList<std::pair<QString, QWidget*>>{{QStringLiteral("Cari No"), EdtCariNo},
                                                                      {QStringLiteral("Ünvan"), EdtCariUnvan},
                                                                      {QStringLiteral("Başlangıç Tarihi"), EdtBasTarih},
                                                                      {QStringLiteral("Bitiş Tarihi"), EdtBitTarih},
                                                                      {QStringLiteral("Açıklama"), EdtAciklama},
                                                                      {QStringLiteral("Özel Şartlar"), EdtOzelSartlar}}) {
        g->addWidget(new QLabel(etiket, cxGroupBox1), r, 0);
        // r moves on only here, so label and field share a row; after the six pairs r is 6, the
        // row for the buttons.
        g->addWidget(w, r++, 1);
    }
    auto* alt = new QHBoxLayout;
    BtnOnayla = new QPushButton(QStringLiteral("ONAYLA"), cxGroupBox1);
    BtnOnayla->setObjectName(QStringLiteral("BtnOnayla"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    alt->addStretch(1);
    alt->addWidget(BtnOnayla);
    alt->addWidget(BtnCikis);
    g->addLayout(alt, r, 0, 1, 2);
    QAction* ara = EdtCariNo->addAction(QIcon(), QLineEdit::TrailingPosition);
    ara->setText(QStringLiteral("..."));
    ara->setObjectName(QStringLiteral("EdtCariNoButton"));
    connectGuarded(ara, &QAction::triggered, this, [this] { EdtCariNoPropertiesButtonClick(); });
    connectGuarded(EdtCariNo, &QLineEdit::editingFinished, this, [this] { EdtCariNoExit(); });
    connectGuarded(BtnOnayla, &QPushButton::clicked, this, [this] { BtnOnaylaClick(); });
    // Leaves AraOk alone, so this way out does not confirm anything.
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFAraOK::FormShow()
{
    TFBaseForm::FormShow();
    EdtCariNo->clear();
    EdtCariUnvan->clear();
    EdtBasTarih->setDate(TDm::GetSqlDate());
    EdtBitTarih->setDate(TDm::GetSqlDate());
    EdtAciklama->clear();
    EdtOzelSartlar->clear();
}

// Returns true only for an account that was found. An empty field clears the title and returns
// false without a message, so leaving it blank does not disturb the user.
bool TFAraOK::EdtCariNoExit()
{
    const QString cari = EdtCariNo->text().trimmed();
    if (cari.isEmpty()) {
        EdtCariUnvan->clear();
        return false;
    }
    // Only active accounts whose number starts with S and that pass cariFiltresi are found. The
    // typed number is bound as :k; arg fills in just the filter, and the % in 'S%' stays because
    // no digit follows it.
    const QVariant unvan = Dm->DbBaglanti.scalar(
        QStringLiteral("Select unvan From v_carihesaplar Where kartno=:k and kartno like 'S%' and aktif=1 and %1")
            .arg(uretim::cariFiltresi(*Dm)),
        {{QStringLiteral("k"), cari}});
    if (!unvan.isValid()) {
        EdtCariUnvan->clear();
        Dialogs::showMessage(QStringLiteral("CariNo Bulunamadı!"));
        return false;
    }
    EdtCariUnvan->setText(unvan.toString());
    return true;
}

void TFAraOK::EdtCariNoPropertiesButtonClick()
{
    // The search uses the same conditions as EdtCariNoExit, so an account picked here also passes
    // the check there.
    if (uretim::ara(*Dm, objectName() + QStringLiteral(".EdtCariNo"),
                    QStringLiteral("Select kartno, Unvan From v_carihesaplar Where kartno like 'S%' and aktif=1 and %1")
                        .arg(uretim::cariFiltresi(*Dm)),
                    QStringLiteral("kartno"), QStringLiteral("60,120"), EdtCariNo->text())) {
        EdtCariNo->setText(Dm->gvListeleReturn1);
        // setText does not raise editingFinished, so the title has to be fetched by an explicit
        // call.
        EdtCariNoExit();
    }
}

void TFAraOK::BtnOnaylaClick()
{
    // Checked again at confirmation, which also stops an empty account number from being
    // confirmed.
    if (!EdtCariNoExit())
        return;
    // Must be set before close(), because FormClose reads it.
    AraOk = true;
    close();
}

void TFAraOK::FormClose()
{
    TFBaseForm::FormClose();
    if (!m_alici)
        return;
    // On cancel b keeps its default contents, so the receiver has to look at the flag before using
    // the data.
    SiparisBilgisi b;
    if (AraOk) {
        // Trimmed as in EdtCariNoExit, so the reported number is the one that was looked up.
        b.cariNo = EdtCariNo->text().trimmed();
        b.basTarih = EdtBasTarih->date();
        b.bitTarih = EdtBitTarih->date();
        b.aciklama = EdtAciklama->text();
        b.ozelSartlar = EdtOzelSartlar->text();
    }
    m_alici->siparisDialogKapandi(AraOk, b);
}

} // namespace talvo
