/*
 * Asks how a price list is to be priced and passes the answers to FiyatListesiFiyatlaService. The
 * basis is either the stock cost or another price list, and the change is a percentage or an
 * amount. FormShow resets the choices, cbFiyatChange enables the fields that belong to the basis,
 * and BtnTamamClick runs fiyatla and closes the dialog if it was not refused. Tip, hedef,
 * ModelStok and ilerleme are only read here, so they have to be set before the user confirms.
 */
#include "products/FiyatListesiFiyatla.h"

#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "shell/FormAraclari.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo {

TFFiyatListesiFiyatla::TFFiyatListesiFiyatla(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FFiyatListesiFiyatla"));
    setWindowTitle(QString());
    auto* form = new QFormLayout(cxGroupBox1);
    // The order matters: index 1, the price list, is tested by number in cbFiyatChange and
    // fiyatla.
    cbFiyat = adliSecim(cxGroupBox1, "cbFiyat", {QStringLiteral("Stok Maliyet"), QStringLiteral("Fiyat Listesi")});
    form->addRow(QStringLiteral("Fiyat"), cbFiyat);
    const auto memo = [this](const char* ad) {
        auto* m = new QPlainTextEdit(cxGroupBox1);
        m->setObjectName(QString::fromLatin1(ad));
        m->setMaximumHeight(28);
        // A plain text edit would otherwise take the Tab key as input and hold the user in the
        // field.
        m->setTabChangesFocus(true);
        return m;
    };
    EdtFL = memo("EdtFL");
    form->addRow(QStringLiteral("Fiyat Listesi"), EdtFL);
    auto* rgSecenek = new QGroupBox(QStringLiteral("Seçenek"), cxGroupBox1);
    rgSecenek->setObjectName(QStringLiteral("rgSecenek"));
    auto* rl = new QHBoxLayout(rgSecenek);
    // Both radio buttons have the group box as parent, which makes them exclude each other.
    rbYuzde = new QRadioButton(QStringLiteral("Yüzde"), rgSecenek);
    rbYuzde->setObjectName(QStringLiteral("rbYuzde"));
    rbTutar = new QRadioButton(QStringLiteral("Tutar"), rgSecenek);
    rbTutar->setObjectName(QStringLiteral("rbTutar"));
    rl->addWidget(rbYuzde);
    rl->addWidget(rbTutar);
    form->addRow(rgSecenek);
    EdtMiktar = memo("EdtMiktar");
    form->addRow(QStringLiteral("+"), EdtMiktar);
    EdtMiktarEksi = memo("EdtMiktarEksi");
    form->addRow(QStringLiteral("-"), EdtMiktarEksi);
    auto* dugmeler = new QHBoxLayout;
    BtnTamam = adliButon(cxGroupBox1, "BtnTamam", QStringLiteral("TAMAM"));
    BtnCikis = adliButon(cxGroupBox1, "BtnCikis", QStringLiteral("ÇIKIŞ"));
    dugmeler->addWidget(BtnTamam);
    dugmeler->addWidget(BtnCikis);
    form->addRow(dugmeler);

    // `activated` fires on a user's choice only, not on setCurrentIndex; that is why FormShow
    // calls cbFiyatChange itself.
    connectGuarded(cbFiyat, &QComboBox::activated, this, [this] { cbFiyatChange(); });
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

void TFFiyatListesiFiyatla::FormShow()
{
    TFBaseForm::FormShow();
    cbFiyat->setCurrentIndex(0);
    cbFiyatChange();
    rbYuzde->setChecked(true);
    EdtMiktar->setPlainText(QStringLiteral("0"));
}

void TFFiyatListesiFiyatla::cbFiyatChange()
{
    const bool liste = cbFiyat->currentIndex() == 1;
    EdtFL->setEnabled(liste);
    EdtMiktarEksi->setEnabled(liste);
    // Picking the list basis puts the decrease back to "0", the text fiyatla reads as no decrease.
    if (liste)
        EdtMiktarEksi->setPlainText(QStringLiteral("0"));
}

void TFFiyatListesiFiyatla::BtnTamamClick()
{
    try {
        fiyatla();
    } catch (const FiyatListesiRet& r) {
        // A refusal by the service is shown and the dialog stays open with its input, so the user
        // can correct it. accept() is reached only when no exception was thrown.
        Dialogs::showMessage(r.message());
        return;
    }
    accept();
}

void TFFiyatListesiFiyatla::fiyatla()
{
    // With another Tip or a null hedef nothing is priced and the method returns normally. The
    // comparison ignores case.
    if (Tip.compare(QLatin1String("Genel"), Qt::CaseInsensitive) == 0 && hedef) {
        FiyatListesiFiyatlaService::Ayar a;
        a.model = ModelStok;
        a.tarih = TDm::GetSqlDate();
        a.secenek = rbTutar->isChecked() ? FiyatListesiFiyatlaService::Secenek::Tutar
                                         : FiyatListesiFiyatlaService::Secenek::Yuzde;
        a.artis = fmt::parseAmount(EdtMiktar->toPlainText().trimmed());
        // On the cost basis taban, kaynakListe, eksi and azalis keep the defaults of Ayar, and the
        // disabled fields are not read.
        if (cbFiyat->currentIndex() == 1) {
            a.taban = FiyatListesiFiyatlaService::Taban::Liste;
            a.kaynakListe = FiyatListesiService::listeNoOku(EdtFL->toPlainText());
            const QString eksi = EdtMiktarEksi->toPlainText().trimmed();
            // Compared as text: "0" switches the decrease off, while "5" sets eksi and gives an
            // azalis of 5. Increase and decrease can both be set in one run.
            a.eksi = eksi != QLatin1String("0");
            if (a.eksi)
                a.azalis = fmt::parseAmount(eksi);
        }
        FiyatListesiFiyatlaService(*Dm).fiyatla(*hedef, a, ilerleme);
    }
}

} // namespace talvo
