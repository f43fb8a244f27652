/*
 * A modal dialog that asks for a supplier account, a date range, a description and special terms,
 * and hands them back as one optional answer. sor() creates it, sets Tip, shows it and reads
 * cevap(). AraOk links the steps: showing the form clears it, and only the confirm button sets it,
 * after the account has been checked. Closing the dialog any other way therefore gives no answer.
 */
#include "purchasing/AraOK.h"

#include "core/Arabul.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "shell/FormAraclari.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace talvo {

namespace {


// Shared by the lookup list and the check of a typed number, so both accept the same active S
// accounts. The user's filter follows an 'and', so GetCariKartFiltre() must return a complete
// condition.
QString saticiKosulu()
{
    return QStringLiteral("kartno like 'S%' and aktif=1 and %1").arg(Dm->GetCariKartFiltre(QStringLiteral("kartno")));
}

} // namespace

TFAraOK::TFAraOK(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FAraOK"));
    setWindowTitle(QString());
    auto* g = new QGridLayout(this);
    const auto edit = [&](const char* ad) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(ad));
        return e;
    };
    EdtCariNo = edit("EdtCariNo");
    EdtCariUnvan = edit("EdtCariUnvan");
    EdtCariUnvan->setReadOnly(true);
    EdtBasTarih = edit("EdtBasTarih");
    // The mask keeps the dots in place. The text FormShow() writes with bicim::kTarih has to fit
    // it.
    EdtBasTarih->setInputMask(QStringLiteral("99.99.9999;_"));
    EdtBitTarih = edit("EdtBitTarih");
    EdtBitTarih->setInputMask(QStringLiteral("99.99.9999;_"));
    EdtAciklama = edit("EdtAciklama");
    EdtOzelSartlar = new QPlainTextEdit(this);
    EdtOzelSartlar->setObjectName(QStringLiteral("EdtOzelSartlar"));
    BtnOnayla = new QPushButton(QStringLiteral("ONAYLA"), this);
    BtnOnayla->setObjectName(QStringLiteral("BtnOnayla"));
    g->addWidget(new QLabel(QStringLiteral("Cari No"), this), 0, 0);
    g->addWidget(EdtCariNo, 0, 1);
    g->addWidget(EdtCariUnvan, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Başlangıç Tarihi"), this), 1, 0);
    g->addWidget(EdtBasTarih, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Bitiş Tarihi"), this), 2, 0);
    g->addWidget(EdtBitTarih, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Açıklama"), this), 3, 0);
    g->addWidget(EdtAciklama, 3, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Özel Şartlar"), this), 4, 0);
    g->addWidget(EdtOzelSartlar, 4, 1, 1, 2);
    g->addWidget(BtnOnayla, 5, 0, 1, 3);
    QAction* ara = addLookupButton(EdtCariNo);
    ara->setText(QStringLiteral("..."));
    ara->setObjectName(QStringLiteral("EdtCariNoButton"));
    connectGuarded(ara, &QAction::triggered, this, [this] { EdtCariNoPropertiesButtonClick(); });
    // Fires on Enter or when the field loses focus. The result is dropped here, which is why the
    // confirm button runs the check again.
    connectGuarded(EdtCariNo, &QLineEdit::editingFinished, this, [this] { EdtCariNoExit(); });
    connectGuarded(BtnOnayla, &QPushButton::clicked, this, [this] { BtnOnaylaClick(); });
}

void TFAraOK::FormShow()
{
    TFBaseForm::FormShow();
    // Clears an earlier approval, so that showing the form again and closing it does not count as
    // a yes.
    AraOk = false;
    EdtCariNo->clear();
    EdtCariUnvan->clear();
    EdtAciklama->clear();
    EdtOzelSartlar->clear();
    const QString bugun = TDm::GetSqlDate().toString(bicim::kTarih);
    EdtBasTarih->setText(bugun);
    EdtBitTarih->setText(bugun);
    // Subtracting the dialog's centre from the screen's gives its top left corner: a 400 x 300
    // dialog on a free area of 1920 x 1040 goes to 760, 370.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    EdtCariNo->setFocus();
}

void TFAraOK::EdtCariNoPropertiesButtonClick()
{
    const QString ad = QStringLiteral("FAraOK.EdtCariNo");
    if (!arabulKayitli(*Dm, ad,
                       QStringLiteral("Select kartno as KartNo, unvan as Unvan From v_carihesaplar Where %1").arg(saticiKosulu()),
                       QStringLiteral("KartNo"), QStringLiteral("60,120"), QString()))
        return;
    EdtCariNo->setText(Dm->gvListeleReturn1.trimmed());
    // setText() does not emit editingFinished, so the name has to be fetched by an explicit call.
    EdtCariNoExit();
}

// Returns false only when cariAdiniYaz() refuses the account. An empty number clears the name and
// passes, so the field can be left blank; BtnOnaylaClick() rejects it later.
bool TFAraOK::EdtCariNoExit()
{
    const QString cari = EdtCariNo->text().trimmed();
    if (cari.isEmpty()) {
        EdtCariUnvan->clear();
        return true;
    }
    // The typed number is bound as a parameter. No matching row gives an empty name, and a blank
    // name counts as not found.
    const QString unvan = Dm->DbBaglanti
                              .scalar(QStringLiteral("Select unvan From v_carihesaplar Where kartno=:k and %1")
                                          .arg(saticiKosulu()),
                                      {{QStringLiteral("k"), cari}})
                              .toString();
    if (!cariAdiniYaz(EdtCariNo, EdtCariUnvan, !unvan.trimmed().isEmpty(), unvan))
        return false;
    return true;
}

void TFAraOK::BtnOnaylaClick()
{
    if (!EdtCariNoExit())
        return;
    if (EdtCariNo->text().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("CariNo Boş Olamaz!"));
        EdtCariNo->setFocus();
        return;
    }
    // Must be set before the dialog closes, because cevap() reads it afterwards.
    AraOk = true;
    accept();
}

std::optional<AraOkCevabi> TFAraOK::cevap() const
{
    // Approval alone is not enough: with a Tip other than these two the answer stays empty even
    // after a confirmed dialog.
    if (!AraOk || (Tip != QLatin1String("SatisSiparisRezerve") && Tip != QLatin1String("GorevListesi")))
        return std::nullopt;
    return AraOkCevabi{EdtCariNo->text().trimmed(), EdtBasTarih->text(), EdtBitTarih->text(), EdtAciklama->text(),
                       EdtOzelSartlar->toPlainText()};
}

std::optional<AraOkCevabi> TFAraOK::sor(QWidget* parent, const QString& tip)
{
    TFAraOK d(parent);
    d.Tip = tip;
    // Covers a goster hook that never shows the form, in which case FormShow() does not run.
    d.AraOk = false;
    // When set, the hook replaces the modal loop and works on the dialog directly. The answer is
    // read the same way in both cases, before d goes out of scope.
    if (goster)
        goster(d);
    else
        d.exec();
    return d.cevap();
}

} // namespace talvo
