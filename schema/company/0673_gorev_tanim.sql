-- Task templates: the element of a task with its responsible station and user; `otomatik` 1
-- makes the template a row of every new task assignment.
SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'GOREVTANIM')) THEN
    EXECUTE STATEMENT 'CREATE TABLE gorevtanim (unsur VARCHAR(100))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'GOREVTANIM' AND rdb$field_name = 'ISTASYON')) THEN
    EXECUTE STATEMENT 'ALTER TABLE gorevtanim ADD istasyon VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'GOREVTANIM' AND rdb$field_name = 'KULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE gorevtanim ADD kullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'GOREVTANIM' AND rdb$field_name = 'OTOMATIK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE gorevtanim ADD otomatik INTEGER DEFAULT 0';
END^

SET TERM ; ^
