#pragma once
// tlvexp's one window "Talvo Anlatım": the tutorial video named by config.ini [Video] Yol
// of the current folder, with the PDF document of the same name beside it. Every activation
// of the window toggles between playing and stopped.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QWidget>

class QAudioOutput;
class QMediaPlayer;
class QPdfDocument;
class QPdfView;
class QVideoWidget;

namespace tlvexp {

// The document address of a video address: its last three characters replaced by "pdf".
QString pdfYolu(const QString& dosyaYolu);
// Only local files and web addresses are played or fetched.
bool izinliAdres(const QString& adres);
// Fetches an http(s) address into a file (short time-outs); false on any failure or a
// status other than 200.
bool indir(const QString& adres, const QString& dosya);

class TFTalvoAnlatim : public QWidget {
    Q_OBJECT
public:
    explicit TFTalvoAnlatim(QWidget* parent = nullptr);
    ~TFTalvoAnlatim() override;

    // Reads [Video] Yol of the current folder's config.ini, then runs BtnOynatClick.
    void FormActivate();
    // The state decides: playing stops; stopped with an address plays and shows the document.
    void BtnOynatClick();

    QString DosyaYolu, PdfYolu;
    QPushButton* BtnOynat = nullptr;
    QPushButton* BtnDurdur = nullptr;
    QPushButton* BtnCikis = nullptr;
    QMediaPlayer* MediaPlayer1 = nullptr;
    QVideoWidget* MediaPlayerControl1 = nullptr;
    QPdfView* WebBrowser1 = nullptr;
    QPdfDocument* belge() const { return m_belge; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void belgeyiGoster();
    void belgeyiKapat();

    QAudioOutput* m_ses = nullptr;
    QPdfDocument* m_belge = nullptr;
    QString m_geciciBelge;   // the fetched document, removed when it is no longer shown
    bool m_hataGosteriliyor = false;
};

} // namespace tlvexp
