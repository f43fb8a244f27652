/*
 * Shows a user's support tickets as cards and lets the user hold a conversation on one of them. In
 * TFTicket the loading runs through KayitOku, which fills `mt`, renews the three counters and
 * rebuilds the cards from the table. A double click on a card, or the new-request button, opens
 * TFYeniTicket through `ac`, and the list is reloaded afterwards. TFYeniTicket gathers texts and
 * pictures in its own `mt` and stores them when the user sends; SiraNo numbers the rows and
 * KayitSiraNo marks the last stored one.
 */
#include "administration/Ticket.h"

#include "administration/TicketService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/MemTableFields.h"
#include "platform/Settings.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace talvo {

namespace {
const QString kSinif = QStringLiteral("TFTicket");
const QColor kYesil(0, 128, 0);

// Shared by the counters and the card stripes, so both show a status in the same colour. A status
// other than 0 or 1 comes out green.
QColor durumRengi(int durum, const QWidget* w)
{
    switch (durum) {
    case 0: return Qt::red;
    case 1: return w->palette().color(QPalette::Highlight);
    default: return kYesil;
    }
}

void renk(QWidget* w, const QColor& c, QPalette::ColorRole rol)
{
    QPalette p = w->palette();
    p.setColor(rol, c);
    w->setPalette(p);
    // A child widget does not paint its Window colour by itself; without the fill the card's
    // stripe would stay invisible.
    if (rol == QPalette::Window)
        w->setAutoFillBackground(true);
}
} // namespace

TFTicket::TFTicket(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FTicket"));
    setWindowTitle(QStringLiteral("Ticket"));
    // The column order matters: the cards read by index, 0 number, 1 title, 2 subject and 4
    // status.
    addFields(mt, {{"TicketNo"}, {"Baslik"}, {"Konu"}, {"Cevap", QMetaType::Bool}, {"Durum", QMetaType::Int}});

    auto* l = new QVBoxLayout(cxGroupBox1);
    auto* tiles = new QHBoxLayout;
    const std::tuple<const char*, const char*, int> kutular[] = {
        {"LblTicketB", "Bekleyen", 0}, {"LblTicketI", "İşlemde", 1}, {"LblTicketT", "Tamamlandı", 2}};
    for (const auto& [ad, metin, durum] : kutular) {
        auto* kutu = new QVBoxLayout;
        auto* baslik = new QLabel(QString::fromUtf8(metin), cxGroupBox1);
        baslik->setObjectName(QLatin1String(ad) + QStringLiteral("Baslik"));
        auto* sayac = new QPushButton(QStringLiteral("0"), cxGroupBox1);
        sayac->setObjectName(QLatin1String(ad));
        sayac->setFlat(true);
        renk(sayac, durumRengi(durum, this), QPalette::ButtonText);
        renk(baslik, durumRengi(durum, this), QPalette::WindowText);
        kutu->addWidget(baslik);
        kutu->addWidget(sayac);
        tiles->addLayout(kutu);
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        // Captured by value, it gives each button its own status.
        const int d = durum;
        connectGuarded(sayac, &QPushButton::clicked, this, [this, d] { durumSec(d); });
        (durum == 0 ? LblTicketB : durum == 1 ? LblTicketI : LblTicketT) = sayac;
    }
    tiles->addStretch(1);
    BtnYeniIstek = new QPushButton(QStringLiteral("YENİ İSTEK"), cxGroupBox1);
    BtnYeniIstek->setObjectName(QStringLiteral("BtnYeniIstek"));
    tiles->addWidget(BtnYeniIstek);
    l->addLayout(tiles);
    EdtArama = new QLineEdit(cxGroupBox1);
    EdtArama->setObjectName(QStringLiteral("EdtArama"));
    EdtArama->setPlaceholderText(QStringLiteral("Ara..."));
    l->addWidget(EdtArama);
    cxScrollBox1 = new QScrollArea(cxGroupBox1);
    cxScrollBox1->setObjectName(QStringLiteral("cxScrollBox1"));
    cxScrollBox1->setWidgetResizable(true);
    m_kartlar = new QWidget;
    m_kartDuzeni = new QVBoxLayout(m_kartlar);
    m_kartDuzeni->setSpacing(10);
    // This stretch stays the last layout item and pushes the cards to the top. Goruntule inserts
    // before it and Sil stops at it.
    m_kartDuzeni->addStretch(1);
    cxScrollBox1->setWidget(m_kartlar);
    l->addWidget(cxScrollBox1, 1);

    connectGuarded(EdtArama, &QLineEdit::returnPressed, this, [this] { EdtAramaInvokeSearch(); });
    connectGuarded(BtnYeniIstek, &QPushButton::clicked, this, [this] { BtnYeniIstekClick(); });
    resize(520, 600);
}

TFTicket::~TFTicket()
{
    Screens::releaseInstance(kSinif, this);
}

void TFTicket::FormShow()
{
    TFBaseForm::FormShow();
    // -1 is none of the tile statuses 0 to 2; it stays in force until a tile is clicked.
    Durum = -1;
    if (Dm)
        guarded([this] { KayitOku(Durum, QString()); });
    EdtArama->setFocus();
}

// Needs a live Dm, which FormShow tests before calling. The arguments narrow the list but not the
// counters, which are asked for by user name alone.
void TFTicket::KayitOku(int durum, const QString& arama)
{
    TicketService sv(*Dm);
    const auto kartlar = sv.liste(Dm->glbKullaniciAdi, durum, arama);
    mt.beginUpdate();
    mt.clear();
    for (const auto& k : kartlar)
        mt.appendRow(QVariantList{QString::number(k.ticketno), k.baslik, k.konu, k.cevap, k.durum});
    mt.endUpdate();
    const auto s = sv.sayaclar(Dm->glbKullaniciAdi);
    TicketB = s.bekleyen;
    TicketI = s.islemde;
    TicketT = s.tamamlandi;
    // The old cards go first, since Goruntule appends to whatever the layout holds. `mt` must
    // already be filled at this point.
    Sil();
    Goruntule();
    LblTicketB->setText(QString::number(TicketB));
    LblTicketI->setText(QString::number(TicketI));
    LblTicketT->setText(QString::number(TicketT));
}

void TFTicket::Sil()
{
    // Takes from the front until the stretch is left. takeAt hands over the layout item without
    // deleting it, so the card and its item are deleted separately; the card takes its labels with
    // it.
    while (m_kartDuzeni->count() > 1) {
        QLayoutItem* it = m_kartDuzeni->takeAt(0);
        delete it->widget();
        delete it;
    }
}

void TFTicket::Goruntule()
{
    for (int i = 0; i < mt.rowCount(); ++i) {
        // Ticket 12 with the title İstek becomes "#12 İstek#". BaslikClick later takes the number
        // and the title back out of this text, so a change of the format has to be made in
        // Ayristir as well.
        const QString baslik = QStringLiteral("#%1 %2#").arg(mt.value(i, 0).toString(), mt.value(i, 1).toString());
        const QString konu = mt.value(i, 2).toString();
        auto* kart = new QFrame(m_kartlar);
        kart->setObjectName(QStringLiteral("Pnl%1").arg(i + 1));
        kart->setFrameStyle(QFrame::Panel | QFrame::Raised);
        kart->setMinimumHeight(50);
        auto* kl = new QHBoxLayout(kart);
        kl->setContentsMargins(0, 0, 4, 0);
        auto* serit = new QFrame(kart);
        serit->setFixedWidth(20);
        renk(serit, durumRengi(mt.value(i, 4).toInt(), this), QPalette::Window);
        kl->addWidget(serit);
        auto* metin = new QVBoxLayout;
        auto* lb = new QLabel(baslik, kart);
        lb->setObjectName(QStringLiteral("LblBaslik%1").arg(i + 1));
        QFont f = lb->font();
        f.setBold(true);
        lb->setFont(f);
        lb->setFixedHeight(25);
        // The two labels carry each other's text as hint. eventFilter needs the title in the
        // subject's hint to find the ticket, so these hints are more than decoration.
        lb->setToolTip(konu);
        // QLabel has no double-click signal, so the form watches the labels itself.
        lb->installEventFilter(this);
        auto* lk = new QLabel(konu, kart);
        lk->setObjectName(QStringLiteral("LblKonu%1").arg(i + 1));
        lk->setWordWrap(true);
        lk->setToolTip(baslik);
        lk->installEventFilter(this);
        metin->addWidget(lb);
        metin->addWidget(lk);
        kl->addLayout(metin, 1);
        // Inserted just before the stretch, which keeps the cards in the order of the table rows.
        m_kartDuzeni->insertWidget(m_kartDuzeni->count() - 1, kart);
    }
    // Every reload ends here, so the search box is empty again even after a search whose result is
    // on show.
    EdtArama->clear();
}

QStringList TFTicket::kartBasliklari() const
{
    QStringList out;
    // Cards fill the layout from index 0 and are named from 1, so item i holds LblBaslik i+1. The
    // stretch has no widget and is passed over.
    for (int i = 0; i < m_kartDuzeni->count(); ++i)
        if (QWidget* w = m_kartDuzeni->itemAt(i)->widget())
            if (auto* lb = w->findChild<QLabel*>(QStringLiteral("LblBaslik%1").arg(i + 1)))
                out << lb->text();
    return out;
}

bool TFTicket::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (auto* lb = qobject_cast<QLabel*>(o)) {
            // the title carries its own text, the subject the title in its hint
            const QString baslik = lb->objectName().startsWith(QLatin1String("LblBaslik")) ? lb->text() : lb->toolTip();
            // `baslik` is a copy, which matters because opening the ticket ends in a reload that
            // deletes the clicked label.
            guarded([&] { BaslikClick(baslik); });
            // The label may be gone by now; true stops Qt from passing the event on to it.
            return true;
        }
    }
    return TFBaseForm::eventFilter(o, e);
}

void TFTicket::durumSec(int durum)
{
    // Remembered, so that later searches and reloads stay within the chosen status.
    Durum = durum;
    KayitOku(Durum, QString());
    EdtArama->setFocus();
}

void TFTicket::EdtAramaInvokeSearch()
{
    // An empty box does nothing; clicking a tile is what shows the whole list of a status again.
    if (!EdtArama->text().isEmpty())
        KayitOku(Durum, EdtArama->text());
}

void TFTicket::ac(int ticketNo, const QString& baslik, const QString& konu)
{
    {
        // The fields are set before exec because the dialog's FormShow reads them; number 0 means
        // a new request. The block destroys the dialog before the list is loaded again.
        TFYeniTicket f(this);
        f.TicketNo = ticketNo;
        f.Baslik = baslik;
        f.Konu = konu;
        f.exec();
    }
    EdtArama->clear();
    // Reloads however the dialog was closed, with the status kept and without a search text.
    KayitOku(Durum, QString());
}

void TFTicket::BtnYeniIstekClick()
{
    ac(0, QString(), QString());
}

void TFTicket::BaslikClick(const QString& baslik)
{
    const auto [no, tur] = TicketService::Ayristir(baslik);
    // The TicketNo column holds text, so the number is looked up as text. The subject is read from
    // the row, since the title does not contain it; without a row it stays empty.
    const int satir = mt.locate(QStringLiteral("TicketNo"), no);
    ac(no.toInt(), tur, satir >= 0 ? mt.value(satir, 2).toString() : QString());
}

// ---- the conversation ------------------------------------------------------------------

TFYeniTicket::TFYeniTicket(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FYeniTicket"));
    setWindowTitle(QStringLiteral("Yeni Ticket"));
    mt.addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("GidenMesaj"));
    mt.addField(QStringLiteral("GelenMesaj"));
    mt.addField(QStringLiteral("Resim"));
    // The file dialog sits behind a replaceable function; an empty path from it means nothing was
    // chosen.
    resimSec = [](QWidget* p) {
        return QFileDialog::getOpenFileName(p, QStringLiteral("Dosya Ekle"), QString(),
                                            QStringLiteral("JPG (*.jpg);;Jpeg (*.jpeg);;PNG (*.png);;GIF (*.gif);;Bmp (*.bmp)"));
    };

    auto* l = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    auto* lb = new QLabel(QStringLiteral("BAŞLIK"), cxGroupBox1);
    lb->setObjectName(QStringLiteral("LblBaslik"));
    CbBaslik = new QComboBox(cxGroupBox1);
    CbBaslik->setObjectName(QStringLiteral("CbBaslik"));
    // The first entry is empty, so a new request starts without a title and BtnSendClick can ask
    // for one.
    CbBaslik->addItems({QString(), QStringLiteral("İstek"), QStringLiteral("Öneri"), QStringLiteral("Şikayet")});
    auto* lk = new QLabel(QStringLiteral("KONU"), cxGroupBox1);
    lk->setObjectName(QStringLiteral("LblKonu"));
    EdtKonu = new QLineEdit(cxGroupBox1);
    EdtKonu->setObjectName(QStringLiteral("EdtKonu"));
    EdtKonu->setMaxLength(100);
    ust->addWidget(lb);
    ust->addWidget(CbBaslik);
    ust->addWidget(lk);
    ust->addWidget(EdtKonu, 1);
    l->addLayout(ust);
    ScrollBox1 = new QScrollArea(cxGroupBox1);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    m_konusma = new QWidget;
    m_duzen = new QVBoxLayout(m_konusma);
    // As in the ticket list, the stretch remains last and new entries are inserted before it.
    m_duzen->addStretch(1);
    ScrollBox1->setWidget(m_konusma);
    l->addWidget(ScrollBox1, 1);
    MmIcerik = new QPlainTextEdit(cxGroupBox1);
    MmIcerik->setObjectName(QStringLiteral("MmIcerik"));
    MmIcerik->setMaximumHeight(90);
    l->addWidget(MmIcerik);
    auto* alt = new QHBoxLayout;
    BtnDosyaEkle = new QPushButton(QStringLiteral("Dosya Ekle"), cxGroupBox1);
    BtnDosyaEkle->setObjectName(QStringLiteral("BtnDosyaEkle"));
    BtnSend = new QPushButton(QStringLiteral("Gönder"), cxGroupBox1);
    BtnSend->setObjectName(QStringLiteral("BtnSend"));
    alt->addWidget(BtnDosyaEkle);
    alt->addStretch(1);
    alt->addWidget(BtnSend);
    l->addLayout(alt);
    connectGuarded(BtnDosyaEkle, &QPushButton::clicked, this, [this] { BtnDosyaEkleClick(); });
    connectGuarded(BtnSend, &QPushButton::clicked, this, [this] { BtnSendClick(); });
    resize(520, 620);
}

TFYeniTicket::~TFYeniTicket() = default;

void TFYeniTicket::FormShow()
{
    TFBaseForm::FormShow();
    // A new request, number 0, skips all this: the conversation is empty, both counters keep their
    // start values and the title and subject stay open for input.
    if (TicketNo > 0 && Dm) {
        CbBaslik->setCurrentText(Baslik);
        EdtKonu->setText(Konu);
        guarded([this] {
            QString blok, oncekiTarih;
            int oncekiTur = 0;   // 1 outgoing, 2 incoming, 3 picture
            const auto saatiCiz = [&] {
                // A group that ends in a picture gets no time line.
                if (oncekiTur == 1 || oncekiTur == 2)
                    saat(oncekiTarih, oncekiTur == 1);
            };
            for (const auto& s : TicketService(*Dm).konusma(TicketNo)) {
                // A row shows one thing: outgoing text comes before incoming text, and that before
                // a picture. A row with none of them is skipped.
                const int tur = !s.giden.isEmpty() ? 1 : !s.gelen.isEmpty() ? 2 : !s.resim.isEmpty() ? 3 : 0;
                if (tur == 0)
                    continue;
                // The time is drawn under a finished group, not beside each message. Two outgoing
                // texts at 10:00 and an answer at 10:05 give both texts, 10:00 on the left, the
                // answer, and 10:05 on the right from the call after the loop. A picture with the
                // same time does not close the group.
                if (oncekiTur != 0 && (s.tarih != oncekiTarih || (tur != oncekiTur && tur != 3)))
                    saatiCiz();
                if (tur == 1)
                    balon(s.giden, true);
                else if (tur == 2)
                    balon(s.gelen, false);
                else
                    resim(s.resim);
                mt.appendRow(QVariantList{s.sirano, s.giden, s.gelen, s.resim});
                // Both counters end at the number of the last row drawn, so rows added from here
                // on have higher numbers and count as new.
                SiraNo = KayitSiraNo = s.sirano;
                oncekiTarih = s.tarih;
                oncekiTur = tur;
            }
            saatiCiz();
        });
        CbBaslik->setEnabled(false);
        EdtKonu->setEnabled(false);
    }
    MmIcerik->setFocus();
}

void TFYeniTicket::Kaydet(const QString& gelen, const QString& giden, const QString& resimYolu)
{
    // The parameters come as incoming then outgoing, but the row stores outgoing first. SiraNo has
    // to be raised before the call.
    mt.appendRow(QVariantList{SiraNo, giden, gelen, resimYolu});
    MmIcerik->clear();
}

void TFYeniTicket::MesajEkle()
{
    const QString metin = MmIcerik->toPlainText();
    // Text of blanks alone is ignored, but a message that is kept goes in untrimmed.
    if (metin.trimmed().isEmpty())
        return;
    balon(metin, true);
    ++SiraNo;
    Kaydet(QString(), metin, QString());
}

void TFYeniTicket::BtnDosyaEkleClick()
{
    // Text already typed becomes a message first, so it stands before the picture. This happens
    // even when the file choice is then cancelled.
    MesajEkle();
    const QString yol = resimSec ? resimSec(this) : QString();
    if (yol.isEmpty())
        return;
    static const QStringList turler{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                    QStringLiteral("gif"), QStringLiteral("bmp")};
    // The dialog's filter does not bind the user or a replaced resimSec, so the ending is tested
    // here. It is lowered first: FOTO.JPG passes as jpg.
    if (!turler.contains(QFileInfo(yol).suffix().toLower())) {
        Dialogs::showMessage(QStringLiteral("Yalnızca resim dosyası eklenebilir!"));
        return;
    }
    resim(yol);
    ++SiraNo;
    Kaydet(QString(), QString(), yol);
    // The row keeps just the path; this list gathers the same paths as attachments for the
    // notification mail.
    SL_Resim << yol;
}

void TFYeniTicket::BtnSendClick()
{
    if (CbBaslik->currentText().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Başlık Seçiniz!"));
        CbBaslik->setFocus();
        return;
    }
    if (EdtKonu->text().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Konu Giriniz!"));
        EdtKonu->setFocus();
        return;
    }
    // Called after both checks, so a refused send leaves the typed text in its box. From here the
    // text is a row like the others.
    MesajEkle();
    std::vector<TicketService::Satir> yeni;
    // With KayitSiraNo at 5, a new text and a picture have the numbers 6 and 7 and are collected,
    // while rows 1 to 5 are left alone. Their date stays empty here; gonder receives one time for
    // the whole send.
    for (int i = 0; i < mt.rowCount(); ++i)
        if (mt.value(i, 0).toInt() > KayitSiraNo)
            yeni.push_back({mt.value(i, 0).toInt(), QString(), mt.value(i, 1).toString(), mt.value(i, 2).toString(),
                            mt.value(i, 3).toString()});
    if (yeni.empty()) {
        Dialogs::showMessage(QStringLiteral("Gönderilecek yeni mesaj yok!"));
        MmIcerik->setFocus();
        return;
    }
    // The date follows the user's locale, the time is cut to minutes with fixed seconds: 14:05:37
    // becomes 14:05:00.
    const QString zaman = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) + u' '
                          + QTime::currentTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
    saat(zaman, true);
    const int no = TicketService(*Dm).gonder(TicketNo, Dm->glbKullaniciAdi, CbBaslik->currentText(), EdtKonu->text(),
                                             zaman, yeni);
    // A new request receives its number here in place of 0.
    TicketNo = no;
    // Marks the collected rows as stored, so another send would not pick them up again.
    KayitSiraNo = SiraNo;
    CbBaslik->setEnabled(false);
    EdtKonu->setEnabled(false);
    // the rows are stored: a notification that fails leaves them so
    const QString kutu = InstallSettings::instance().supportMailbox();
    if (kutu.isEmpty())
        Dialogs::showMessage(QStringLiteral("Destek mail adresi tanımlı değil; bildirim gönderilmedi."));
    else
        Dm->MailGonder(QStringLiteral("Ticket"), kutu, Dm->GetIP(), no, SL_Resim);
    SL_Resim.clear();
    accept();
}

void TFYeniTicket::balon(const QString& metin, bool giden)
{
    auto* lb = new QLabel(metin, m_konusma);
    // The number is the layout count with the stretch included, and all kinds of entry share it: a
    // first bubble is LblM1, a time line after it LblT2.
    lb->setObjectName(QStringLiteral("LblM%1").arg(m_duzen->count()));
    // The kind is kept as a property for cizilenler, which could not tell the labels apart by
    // class.
    lb->setProperty("tur", giden ? QStringLiteral("giden") : QStringLiteral("gelen"));
    lb->setWordWrap(true);
    lb->setAlignment((giden ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
    QFont f = lb->font();
    f.setBold(true);
    f.setPointSize(10);
    lb->setFont(f);
    renk(lb, giden ? palette().color(QPalette::Highlight) : kYesil, QPalette::WindowText);
    m_duzen->insertWidget(m_duzen->count() - 1, lb);
}

void TFYeniTicket::saat(const QString& metin, bool sol)
{
    auto* lb = new QLabel(metin, m_konusma);
    lb->setObjectName(QStringLiteral("LblT%1").arg(m_duzen->count()));
    lb->setProperty("tur", QStringLiteral("saat"));
    // `sol` puts the time on the side of the group it closes, left for outgoing, and chooses the
    // same colour as the bubbles.
    lb->setAlignment(sol ? Qt::AlignLeft : Qt::AlignRight);
    QFont f = lb->font();
    f.setPointSize(7);
    lb->setFont(f);
    renk(lb, sol ? palette().color(QPalette::Highlight) : kYesil, QPalette::WindowText);
    m_duzen->insertWidget(m_duzen->count() - 1, lb);
}

void TFYeniTicket::resim(const QString& yol)
{
    auto* lb = new QLabel(m_konusma);
    lb->setObjectName(QStringLiteral("LblR%1").arg(m_duzen->count()));
    lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lb->setToolTip(yol);
    QImageReader r(yol);
    const QImage img = r.read();
    // A null image means the file is absent or does not decode; both cases end in the boxed text.
    if (img.isNull()) {
        // a picture of another workstation: its place and path, the rest still drawn
        lb->setProperty("tur", QStringLiteral("yok"));
        lb->setText(QStringLiteral("[Resim açılamadı: %1]").arg(yol));
        lb->setFrameStyle(QFrame::Box);
    } else {
        lb->setProperty("tur", QStringLiteral("resim"));
        lb->setText(yol);
        // Wide pictures shrink in proportion, so 1000 by 500 becomes 400 by 200; narrower ones
        // keep their size.
        lb->setPixmap(QPixmap::fromImage(img.width() > 400 ? img.scaledToWidth(400, Qt::SmoothTransformation) : img));
    }
    m_duzen->insertWidget(m_duzen->count() - 1, lb);
}

QStringList TFYeniTicket::cizilenler() const
{
    QStringList out;
    for (int i = 0; i < m_duzen->count(); ++i)
        if (auto* lb = qobject_cast<QLabel*>(m_duzen->itemAt(i)->widget())) {
            const QString tur = lb->property("tur").toString();
            // Gives entries such as "giden:Merhaba". A pixmap replaces the label's text, so
            // pictures are reported through the hint, which holds the path.
            out << tur + u':' + (tur == QLatin1String("resim") || tur == QLatin1String("yok") ? lb->toolTip() : lb->text());
        }
    return out;
}

} // namespace talvo
