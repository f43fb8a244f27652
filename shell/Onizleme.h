#pragma once
// TFOnizleme: the one print preview of the program, created at start-up and reused. A
// screen loads a template into frxReport1, fills it, sets the fields and shows it modally.
#include "core/IleriBildirimler.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "shell/BaseForm.h"

#include <QAction>
#include <functional>

class QSlider;

namespace talvo {

class TFOnizleme : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFOnizleme(QWidget* parent = nullptr);

    // Preset by the caller.
    QString Tip;        // document kind: name of the PDF, kind of the mail
    QString CariUnvan;  // account name: the mail address is proposed from it
    int HareketNo = 0;
    QString ModelKod;
    QString YaziciAdi;  // the printer of this document; empty: the user's default printer

    report::Report frxReport1;
    report::ReportPreview* frxPreview1 = nullptr;
    QListWidget* frxThumbnails = nullptr;
    QSlider* ZtbZoom = nullptr;   // 0..200; every 10 is one zoom step (10 = 100 %)
    QAction* ActYazdir = nullptr;
    QAction* ActDlgYazdir = nullptr;
    QAction* ActAra = nullptr;
    QAction* ActPdf = nullptr;
    QAction* ActMail = nullptr;
    QAction* ActDuzenle = nullptr;
    QAction* ActClose = nullptr;
    QAction *ActXls = nullptr, *ActHtml = nullptr, *ActXml = nullptr, *ActJpg = nullptr;   // hidden unless asked for

    // Offers the spreadsheet, web page and XML outputs of the prepared report.
    void disaAktarimlariGoster(bool goster);
    // Writes the prepared report as "xlsx", "html", "xml" or "jpg" (the page in view) into the data folder under Tip's
    // name and opens it; returns the file written.
    QString disaAktar(const QString& uzanti);

    // writable data folder + Tip + ".pdf"
    QString pdfYolu() const;
    // Sends the PDF from the user's account; on success the file is deleted.
    void MailGonder(const QString& pTip, const QString& pMail, const QString& pKod, const QString& pDosya, int pHareket);

    // How an exported file is opened and how the report reaches a printer (tests replace
    // them; by default the desktop's program and the named printer).
    using DosyaAcici = std::function<void(const QString& path)>;
    using Yazici = std::function<void(report::Report& r, const QString& printer, bool withDialog, QWidget* parent)>;
    static DosyaAcici& dosyaAcici();
    // How a report screen shows its prepared preview (tests read the report instead).
    using Gosterici = std::function<void(TFOnizleme&)>;
    static Gosterici& gosterici();
    static Yazici& yazici();
    // How the template editor is shown (tests close it).
    using Duzenleyici = std::function<void(report::Report& r, QWidget* parent)>;
    static Duzenleyici& duzenleyici();
    // The template `ad` in the program's Rapor folder; when it is missing the user is told
    // and the result is empty.
    static QString sablonDosyasi(const QString& ad);
    // Opens the template `ad` in the editor (told when it is missing).
    static void sablonuDuzenle(const QString& ad, QWidget* parent);
    // Loads the template file `dosya` for the designer; the first design starts from the
    // screen's own layout `yerlesik`, written to the file so the designer works on it.
    static void tasarimIcinYukle(report::Report& r, const QString& dosya, const QString& yerlesik);

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // pages laid out before the preview shows
    static constexpr int kIlkSayfalar = 2;
    void hazirla();
    void kucukResimler();
    void yazdir(bool withDialog);
    void ara();
    void pdf();
    void mail();
    void duzenle();
    void tekerlek(int delta);
    void pdfYaz(const QString& path);
    QString varsayilanYazici() const;
};

} // namespace talvo
