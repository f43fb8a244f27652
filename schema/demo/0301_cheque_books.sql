-- The demo company's own cheques: the account its cheque books belong to and two books of
-- its bank, one half used.

UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  VALUES ('103', 'VERİLEN ÇEKLER VE ÖDEME EMİRLERİ', 1, 0, 1, '', 'Talvo') MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif, masraf, syskullanici)
  VALUES ('103.01.00001', 'VERİLEN ÇEKLER GARANTİ', 3, 1, 1, '', 'Talvo') MATCHING (hesapno);

UPDATE OR INSERT INTO om_pr_cekkarne (karneno, unvan, bk, sk, hesapno, kesideci, baglihesap, ilkcekno, cekdefteradedi,
    aktifcekno, aktif)
  VALUES ('K0001', 'GARANTİ MERTER 1', '62', '401', 'TR45 0006 2000 4010 0006 2985 99', 'Talvo Tekstil A.Ş.',
    '103.01.00001', '0450100', 25, '0450112', 1) MATCHING (karneno);
UPDATE OR INSERT INTO om_pr_cekkarne (karneno, unvan, bk, sk, hesapno, kesideci, baglihesap, ilkcekno, cekdefteradedi,
    aktifcekno, aktif)
  VALUES ('K0002', 'GARANTİ MERTER 2', '62', '401', 'TR45 0006 2000 4010 0006 2985 99', 'Talvo Tekstil A.Ş.',
    '103.01.00001', '0450125', 25, '0450125', 1) MATCHING (karneno);
UPDATE referanslar SET referans = 2 WHERE tabloadi = 'CekKarneNo' AND referans < 2;
