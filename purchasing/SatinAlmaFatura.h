#pragma once
// Where "Fatura" and "İrsaliye" of the purchase document and its return lead: the eight
// openings of the invoice forms as one table, and the lookups that tell whether the document
// already has its invoice or its waybill.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

struct FaturaAcilisi {
    bool iade;              // the purchase return (else the receipt)
    bool irsaliye;          // "İrsaliye" (else "Fatura")
    bool kayitli;           // the invoice or waybill is recorded
    const char* form;       // screen class opened
    int formNo;             // right checked and Tag
    const char* faturaTip;  // Fatura_Tip
    const char* tip;        // Tip, "" = not set
    bool sistemNo;          // DefaultSistemNo = the invoice's or waybill's number
    bool cariNo;            // DefaultCariNo = the document's account
    bool irs;               // irs = 1
    bool oc;                // oc = 1
    const char* hareketTip; // the movement kind the invoice form works on
    const char* baslik;     // caption set, "" = the form's own
    const char* yetkiMesaji;
};

const FaturaAcilisi& faturaAcilisi(bool iade, bool irsaliye, bool kayitli);

// The `sistemno` of the document's waybill (not deleted), empty when there is none.
QString irsaliyeSistemNo(TDm& dm, qint64 hareketNo);

} // namespace talvo
