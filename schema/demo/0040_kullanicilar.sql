-- Demo users: Ayşe sells in the Alsancak shop, Mehmet runs the central warehouse. Their
-- passwords are left for the administrator to set on the users screen (no password in a
-- script); until then they cannot log in.
UPDATE OR INSERT INTO kullanici (kullaniciadi, unvan, systarih, syssaat, syskullanici, deporoot, kasaroot, bankaroot,
    cekroot, kebirroot, musteriroot, saticiroot, fiyatlistesiroot, poscihaziroot, mesajroot, iskontooran, kod)
  VALUES ('AYSE', 'Ayşe Demir - Satış Temsilcisi', CURRENT_DATE, '09:00:00', 'Talvo', 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 10, '001')
  MATCHING (kullaniciadi);
UPDATE OR INSERT INTO kullanici (kullaniciadi, unvan, systarih, syssaat, syskullanici, deporoot, kasaroot, bankaroot,
    cekroot, kebirroot, musteriroot, saticiroot, fiyatlistesiroot, poscihaziroot, mesajroot, iskontooran, kod)
  VALUES ('MEHMET', 'Mehmet Kaya - Depo Sorumlusu', CURRENT_DATE, '09:00:00', 'Talvo', 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, '')
  MATCHING (kullaniciadi);

-- Ayşe: the sales screens, without deleting; Mehmet: the stock screens, fully.
MERGE INTO yetkiler y
  USING (SELECT formno FROM formlar WHERE formno BETWEEN 230000 AND 239999) s
  ON y.kullaniciadi = 'AYSE' AND y.formno = s.formno
  WHEN NOT MATCHED THEN INSERT (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)
    VALUES ('AYSE', s.formno, '1', '1', '0', '1');
MERGE INTO yetkiler y
  USING (SELECT formno FROM formlar WHERE formno BETWEEN 150000 AND 159999) s
  ON y.kullaniciadi = 'MEHMET' AND y.formno = s.formno
  WHEN NOT MATCHED THEN INSERT (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)
    VALUES ('MEHMET', s.formno, '1', '1', '1', '1');
-- both may ask for exceptions
UPDATE OR INSERT INTO yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)
  VALUES ('AYSE', 58, '1', '1', '1', '1') MATCHING (kullaniciadi, formno);
UPDATE OR INSERT INTO yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)
  VALUES ('MEHMET', 58, '1', '1', '1', '1') MATCHING (kullaniciadi, formno);

-- Ayşe works from the shop's warehouse and its cash desk.
UPDATE OR INSERT INTO kartyetkileri (tip, kartno, kullaniciadi, yetki) VALUES ('DEPO', 'MAGAZA1', 'AYSE', 1)
  MATCHING (tip, kartno, kullaniciadi);
UPDATE OR INSERT INTO kartyetkileri (tip, kartno, kullaniciadi, yetki) VALUES ('DEPO', 'MERKEZ', 'AYSE', 0)
  MATCHING (tip, kartno, kullaniciadi);
UPDATE OR INSERT INTO kartyetkileri (tip, kartno, kullaniciadi, yetki) VALUES ('KASA', '100.01.00002', 'AYSE', 1)
  MATCHING (tip, kartno, kullaniciadi);
UPDATE OR INSERT INTO kartyetkileri (tip, kartno, kullaniciadi, yetki) VALUES ('KASA', '100.01.00001', 'AYSE', 0)
  MATCHING (tip, kartno, kullaniciadi);
