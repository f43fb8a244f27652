/*
 * Shows a query's rows in a modal lookup and hands back up to six field values of the row the user
 * picks. Goster stores the request, fills the field list for the calling button, loads the grid,
 * starts the prepared search and then blocks in exec. Typing, Enter and a change of field all go
 * through EdDegerChange to the grid's filter. OK and a double click go through BtnTamamClick,
 * which copies the current row into the result strings that Goster returns. The search list works
 * by position: entry n filters grid column n.
 */
#include "shell/ArabulDev2.h"

#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/ArabulDevIzgara.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvo {

TFArabulDevUnit2::TFArabulDevUnit2(QWidget* parent) : TFArabulTemeli(parent)
{
    setObjectName(QStringLiteral("FArabulDevUnit2"));
    setWindowTitle(QStringLiteral("Arama"));
    resize(671, 551);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    layout->setContentsMargins(6, 6, 6, 6);

    auto* ust = new QHBoxLayout;
    cbTip = new QComboBox(cxGroupBox1);
    cbTip->setObjectName(QStringLiteral("cbTip"));
    cbTip->setMinimumHeight(40);
    EdDeger = new QLineEdit(cxGroupBox1);
    EdDeger->setObjectName(QStringLiteral("EdDeger"));
    EdDeger->setMinimumHeight(40);
    QFont buyuk = EdDeger->font();
    buyuk.setPointSize(buyuk.pointSize() + 4);
    EdDeger->setFont(buyuk);
    cbTip->setFont(buyuk);
    ust->addWidget(cbTip);
    ust->addWidget(EdDeger, 1);
    layout->addLayout(ust);

    // Thirteen columns is the most this dialog can show. A field beyond them can still be
    // returned, because a pick looks the field up by name in the table and not in the columns.
    izgara = new ArabulIzgara(13, cxGroupBox1);
    // EdDeger and cbTip take the place of these two. The hidden box stays in use, since filtrele
    // writes the text into it and the filter is read from there.
    izgara->EdFiltre->hide();
    izgara->LblAranan->hide();
    dbg = izgara->dbg;
    dbg->view()->header()->setSectionResizeMode(QHeaderView::Stretch);   // columns fill the grid
    layout->addWidget(izgara, 1);

    auto* alt = new QHBoxLayout;
    const auto buton = [this](const QString& ad, QStyle::StandardPixmap resim) {
        auto* b = new QToolButton(cxGroupBox1);
        b->setObjectName(ad);
        b->setIcon(style()->standardIcon(resim));
        b->setIconSize(QSize(48, 48));
        b->setMinimumSize(120, 64);
        return b;
    };
    BtnTamam = buton(QStringLiteral("BtnTamam"), QStyle::SP_DialogOkButton);
    cxButton2 = buton(QStringLiteral("cxButton2"), QStyle::SP_DialogCancelButton);
    alt->addStretch(1);
    alt->addWidget(BtnTamam);
    alt->addWidget(cxButton2);
    layout->addLayout(alt);

    connectGuarded(BtnTamam, &QToolButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(cxButton2, &QToolButton::clicked, this, [this] { cxButton2Click(); });
    connectGuarded(dbg, &GridView::rowDoubleClicked, this, [this] { BtnTamamClick(); });
    connectGuarded(EdDeger, &QLineEdit::textChanged, this, [this] { EdDegerChange(); });
    connectGuarded(EdDeger, &QLineEdit::returnPressed, this, [this] { EdDegerChange(); });
    connectGuarded(cbTip, &QComboBox::currentIndexChanged, this, [this] { EdDegerChange(); });
}

// Takes the first row whose button list holds tip, compared exactly and with case. "BtnSorgula"
// gives Kod, Ünvan, Barkod with Kod preselected. Without a match the list is empty and *secili
// stays as it was.
QStringList TFArabulDevUnit2::AramaAlanlari(const QString& tip, QString* secili)
{
    struct Satir {
        QStringList tipler, alanlar;
        QString secili;
    };
    // The order inside a field list matters: the index in it becomes the column position, so it
    // has to follow the order of the query's columns.
    static const QList<Satir> tablo = {
        {{QStringLiteral("BtnKasiyer"), QStringLiteral("BtnPlasiyer")},
         {QStringLiteral("İd"), QStringLiteral("Ünvan")},
         QStringLiteral("Ünvan")},
        {{QStringLiteral("BtnMusteriDuzenle")}, {QStringLiteral("KartNo"), QStringLiteral("Ünvan")}, QStringLiteral("Ünvan")},
        {{QStringLiteral("BtnListe1")},
         {QStringLiteral("HareketNo"), QStringLiteral("Tarih"), QStringLiteral("Müşteri"), QStringLiteral("Peşin"),
          QStringLiteral("Taksit"), QStringLiteral("Ödeme Türü")},
         QStringLiteral("Müşteri")},
        {{QStringLiteral("BtnListe2"), QStringLiteral("BtnSorgula")},
         {QStringLiteral("Kod"), QStringLiteral("Ünvan"), QStringLiteral("Barkod")},
         QStringLiteral("Kod")},
    };
    for (const Satir& s : tablo)
        if (s.tipler.contains(tip)) {
            if (secili)
                *secili = s.secili;
            return s.alanlar;
        }
    return {};
}

TDm::ArabulSonuc TFArabulDevUnit2::Goster(const QString& sql, const QStringList& alanlar,
                                         const QString& genislikler, const QString& tip)
{
    if (!Dm)
        throw Error(QStringLiteral("Veritabanı açık değil."));
    gSql = sql;
    gColumnsWith = genislikler;
    Tip = tip;
    // value(i) is empty past the end of the list, so a caller that passes two names also clears
    // the other four left from an earlier lookup.
    QString* alan[] = {&gResultField1, &gResultField2, &gResultField3,
                       &gResultField4, &gResultField5, &gResultField6};
    for (int i = 0; i < 6; ++i)
        *alan[i] = alanlar.value(i);

    m_tamam = false;
    QString secili;
    const QStringList secenekler = AramaAlanlari(Tip, &secili);
    if (!secenekler.isEmpty()) {
        // Clearing, filling and selecting would each call EdDegerChange and filter the rows of the
        // previous lookup. For "BtnListe1" the selected index is that of "Müşteri", 2.
        const QSignalBlocker sessiz(cbTip);
        cbTip->clear();
        cbTip->addItems(secenekler);
        cbTip->setCurrentIndex(static_cast<int>(secenekler.indexOf(secili)));
    }
    {
        const QSignalBlocker sessiz(EdDeger);
        EdDeger->clear();
    }
    izgara->yukle(Dm->DbBaglanti, gSql, QString(), false);
    // Needs the columns that yukle has just bound, so it cannot move above that call.
    izgara->aramayiBaslat();
    exec();

    return {m_tamam, m_siraliKonum,
            {gResultString1, gResultString2, gResultString3, gResultString4, gResultString5, gResultString6}};
}

void TFArabulDevUnit2::FormShow()
{
    TFBaseForm::FormShow();
    // The available geometry leaves out the taskbar. On a 1920 x 1040 area starting at 0,0 the
    // centre is 959,519, and a 671 x 551 window with centre 335,275 goes to 624,244.
    if (const QScreen* ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
    EdDeger->setFocus();
}

void TFArabulDevUnit2::EdDegerChange()
{
    // A calling button without search fields has no column to filter, so the typed text has no
    // effect.
    if (AramaAlanlari(Tip).isEmpty())
        return;
    izgara->filtrele(cbTip->currentIndex(), EdDeger->text());
}

void TFArabulDevUnit2::BtnTamamClick()
{
    // Names and targets pair up by place in the two lists, so both must keep the same order.
    // secileniAl sets m_tamam and closes the dialog; without a current row it does neither.
    secileniAl({&gResultField1, &gResultField2, &gResultField3, &gResultField4, &gResultField5, &gResultField6},
               {&gResultString1, &gResultString2, &gResultString3, &gResultString4, &gResultString5,
                &gResultString6});
}

} // namespace talvo
