#include "admin/MuestraCredito.h"
#include "agency/Destino.h"
#include "agency/EsquemaAgencia.h"
#include "agency/Recepcion.h"
#include "platform/Csv.h"
#include "platform/Esquema.h"
#include "platform/Manifiesto.h"
#include "platform/Temporal.h"
#include "support/Cli.h"
#include "support/Entorno.h"
#include "support/Muestra.h"
#include "support/Paquetes.h"
#include "support/Pruebas.h"
#include "support/ServidorPostgres.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

const QString kConexion = QStringLiteral("prueba-agencia");

QString huella(const QString &semilla) { return QString::fromLatin1(QCryptographicHash::hash(semilla.toUtf8(), QCryptographicHash::Sha256).toHex()); }

Recepcion::Paquete paquete(const QString &semilla, int minutos = 0)
{
    return {QStringLiteral("/medios/") + semilla, huella(semilla), QDateTime(QDate(2004, 3, 15), QTime(10, 0), Qt::UTC).addSecs(60 * minutos)};
}

QVariant valorPg(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("falló: ") + q.lastError().text();
    return q.value(0);
}

QString huellaDe(const QString &carpeta)
{
    QFile f(carpeta + QStringLiteral("/entrega.sha256"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex()) : QString();
}

void copiaCarpeta(const QString &de, const QString &a)
{
    QDir().mkpath(a);
    for (const QString &n : QDir(de).entryList(QDir::Files))
        QFile::copy(de + u'/' + n, a + u'/' + n);
}

} // namespace

class PruebaAgencia : public QObject {
    Q_OBJECT
    std::unique_ptr<ServidorPostgres> m_servidor;
    QSqlDatabase m_db;
    QString m_uri;
    QTemporaryDir m_paquetes;   // entregados una vez para todas las pruebas de la orden
    QTemporaryDir m_temporal;   // TMPDIR de la prueba y de las órdenes que corre
    int m_filasPersona = 0;

    QString carpeta(const QString &nombre) const { return m_paquetes.filePath(nombre); }
    QStringList argumentos(const QString &corrida)
    {
        const QStringList partes = corrida.split(u'|');
        QStringList r{QStringLiteral("recibe")};
        for (QString n : partes.at(0).split(u' '))
            r << carpeta(n.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\e"), QStringLiteral("\x1b")));
        return r << QStringLiteral("--destino") << m_uri << QStringLiteral("--trabajos") << partes.value(1, QStringLiteral("1"));
    }
    // Las huellas guardadas son justo las de `marcadas` y las vigentes las que no llevan marca
    // ("~": guardada y no vigente; "?": guardada, vigente o no). `huellaDe` da la de un nombre.
    void compruebaEntregas(QStringList marcadas, const std::function<QString(const QString &)> &huellaDe)
    {
        QStringList todas, vigentes, quiza;
        for (QString &m : marcadas) {
            const QChar marca = m.at(0);
            if (marca == u'~' || marca == u'?')
                m.remove(0, 1);
            todas << huellaDe(m);
            if (marca == u'?')
                quiza << todas.last();
            else if (marca != u'~')
                vigentes << todas.last();
        }
        todas.sort();
        QCOMPARE(valorPg(m_db, QStringLiteral("SELECT string_agg(huella, ',' ORDER BY huella) FROM solicitudes")).toString(), todas.join(u','));
        QStringList enLaBase = valorPg(m_db, QStringLiteral("SELECT string_agg(huella, ',' ORDER BY huella) FROM solicitudes_vigentes")).toString().split(u',');
        enLaBase.removeIf([&](const QString &h) { return quiza.contains(h); });
        vigentes.sort();
        QCOMPARE(enLaBase.join(u','), vigentes.join(u','));
    }
    // Además, cada entrega trae su solicitud entera.
    void quedanSolo(const QStringList &nombres)
    {
        compruebaEntregas(nombres, [this](const QString &n) { return huellaDe(carpeta(n)); });
        QCOMPARE(cuenta(QStringLiteral("persona")), nombres.size() * m_filasPersona);
        QCOMPARE(cuenta(QStringLiteral("persona p JOIN solicitudes s ON s.id = p.solicitud"), QStringLiteral("p.tipo = 'SOL' AND p.curp = s.curp")),
                 nombres.size());
    }

    // Base de la agencia nueva y vacía para cada prueba.
    QSqlDatabase &baseNueva()
    {
        Destino::desconecta(kConexion);
        m_uri = m_servidor->baseNueva();
        m_db = Destino::conecta(Destino::lee(m_uri), kConexion);
        EsquemaAgencia::prepara(m_db);
        return m_db;
    }
    int cuenta(const QString &tabla, const QString &condicion = QStringLiteral("true"))
    {
        return valorPg(m_db, QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(tabla, condicion)).toInt();
    }

private slots:
    void initTestCase()
    {
        m_servidor = std::make_unique<ServidorPostgres>();
        QVERIFY2(m_servidor->listo(), qPrintable(m_servidor->error()));
        qputenv("TMPDIR", QFile::encodeName(m_temporal.path()));
        // A y A2 son del mismo solicitante (A2 entregado una hora después, con otro ingreso);
        // B y C de otros. "cambiado" es B con un byte cambiado y "sinRecibo" es C sin su recibo.
        Entorno e;
        Muestra::llena();
        m_filasPersona = Entorno::cuenta(QStringLiteral("Persona"));
        const QDateTime hora(QDate(2004, 3, 1), QTime(9, 0), Qt::UTC);
        auto entrega = [&](const QString &nombre, const QString &curp, const QString &materno, int horas) {
            Entorno::sql(QStringLiteral("Update Persona Set Curp=:c, Materno=:m Where Tipo='SOL'"),
                         {{QStringLiteral("c"), curp}, {QStringLiteral("m"), materno}});
            Paquetes::entrega(carpeta(nombre), hora.addSecs(3600 * horas));
        };
        entrega(QStringLiteral("A"), QStringLiteral("TOVM750305MJCRLR09"), QStringLiteral("VALLE"), 0);
        Entorno::sql(QStringLiteral("Update General Set Ingreso_Mensual=20000"));
        entrega(QStringLiteral("A2"), QStringLiteral("TOVM750305MJCRLR09"), QStringLiteral("VALLE"), 1);
        entrega(QStringLiteral("B"), QStringLiteral("TONM750305MJCRLR01"), QStringLiteral("NÚÑEZ"), 0);
        entrega(QStringLiteral("C"), QStringLiteral("TOIM750305MJCRLR02"), QStringLiteral("IBÁÑEZ D'ÓRSAY"), 0);
        copiaCarpeta(carpeta(QStringLiteral("B")), carpeta(QStringLiteral("cambiado")));
        QFile persona(carpeta(QStringLiteral("cambiado")) + QStringLiteral("/Persona.db"));
        QVERIFY(persona.open(QIODevice::ReadWrite));
        persona.seek(persona.size() - 1);
        const char ultimo = persona.read(1).at(0);
        persona.seek(persona.size() - 1);
        persona.write(QByteArray(1, char(ultimo ^ 0x20)));
        persona.close();
        copiaCarpeta(carpeta(QStringLiteral("C")), carpeta(QStringLiteral("sinRecibo")));
        QVERIFY(QFile::remove(carpeta(QStringLiteral("sinRecibo")) + QStringLiteral("/entrega.sha256")));
        // Un nombre que parte renglones y mueve el cursor de la terminal.
        copiaCarpeta(carpeta(QStringLiteral("B")), carpeta(QStringLiteral("B\n\x1b[2J")));
        // C con la clave de su primera persona también en la segunda, y el recibo rehecho.
        const QString repetida = carpeta(QStringLiteral("claveRepetida"));
        copiaCarpeta(carpeta(QStringLiteral("C")), repetida);
        QFile tabla(repetida + QStringLiteral("/Persona.db"));
        QVERIFY(tabla.open(QIODevice::ReadWrite));
        const QByteArray cabeza = tabla.read(4);
        const int largo = quint8(cabeza[0]) | quint8(cabeza[1]) << 8, inicio = (quint8(cabeza[2]) | quint8(cabeza[3]) << 8) + 6;
        QVERIFY(tabla.seek(inicio));
        const QByteArray clave = tabla.read(4);
        QVERIFY(tabla.seek(inicio + largo) && tabla.write(clave) == 4);
        tabla.close();
        QStringList archivos;
        for (const Manifiesto::Linea &l : Manifiesto::lee(repetida + QStringLiteral("/entrega.sha256")))
            archivos << l.archivo;
        Manifiesto::escribe(repetida, archivos);
        // Íntegros, pero con lo que la base de la agencia no puede guardar.
        Entorno::sql(QStringLiteral("Update Persona Set Curp='TORM750305MJCRLR03', RFC=NULL Where Tipo='SOL'"));
        Paquetes::entrega(carpeta(QStringLiteral("sinRFC")), hora);
        Entorno::sql(QStringLiteral("Delete From Persona Where Tipo='SOL'"));
        Paquetes::entrega(carpeta(QStringLiteral("sinSolicitante")), hora);
    }
    void cleanup()
    {
        m_db = QSqlDatabase();
        Destino::desconecta(kConexion);
    }
    void cleanupTestCase() { m_servidor.reset(); }

    void leeUri_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QStringList>("partes");   // usuario, contraseña, servidor, puerto, base, opciones
        QTest::newRow("completa") << "postgresql://recibe:s3cr%40to@db.talvero.mx:5433/becas"
                                  << QStringList{"recibe", "s3cr@to", "db.talvero.mx", "5433", "becas", ""};
        QTest::newRow("socket en la consulta") << "postgresql://postgres@/agencia?host=/tmp/pg"
                                               << QStringList{"postgres", "", "/tmp/pg", "-1", "agencia", ""};
        QTest::newRow("socket codificado y opciones") << "postgres://%2Fvar%2Frun%2Fpostgresql/ag?sslmode=disable"
                                                      << QStringList{"", "", "/var/run/postgresql", "-1", "ag", "sslmode=disable"};
        QTest::newRow("IPv6") << "postgresql://[::1]:5432/becas" << QStringList{"", "", "::1", "5432", "becas", ""};
        QTest::newRow("sin esquema") << "mysql://yo:clave@host/becas" << QStringList{"error"};
        QTest::newRow("sin base") << "postgresql://yo:clave@host" << QStringList{"error"};
        QTest::newRow("puerto que no es número") << "postgresql://yo:clave@host:cinco/becas" << QStringList{"error"};
    }
    void leeUri()
    {
        QFETCH(QString, uri);
        QFETCH(QStringList, partes);
        if (partes.first() == u"error") {
            try {
                Destino::lee(uri);
                QFAIL("se esperaba un error");
            } catch (const ErrorBase &e) {
                QVERIFY2(e.mensaje().startsWith(QStringLiteral("La dirección de la base de la agencia no es válida")), qPrintable(e.mensaje()));
                QVERIFY(!e.mensaje().contains(QStringLiteral("clave")));
            }
            return;
        }
        const Destino::Uri u = Destino::lee(uri);
        QCOMPARE((QStringList{u.usuario, u.contrasena, u.servidor, QString::number(u.puerto), u.base, u.opciones.join(u';')}), partes);
        QVERIFY(!u.contrasena.isEmpty() || !u.visible().contains(u':' + u.contrasena + u'@'));
        if (!u.contrasena.isEmpty())
            QVERIFY(!u.visible().contains(u.contrasena));
    }

    // Sin servidor, base que no existe, usuario desconocido: mensaje en español, sin la
    // contraseña, y la orden sale con 2.
    void conexionFallida_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin servidor") << "postgresql://postgres:Secreta1@/agencia?host=@vacia" << "no responde un servidor";
        QTest::newRow("base que no existe") << "postgresql://postgres:Secreta1@/no_existe?host=@socket" << "no existe en el servidor";
        QTest::newRow("URI equivocada") << "mysql://postgres:Secreta1@localhost/agencia" << "no es válida";
        QTest::newRow("usuario desconocido") << "postgresql://nadie:Secreta1@/postgres?host=@socket" << "no aceptó al usuario";
    }
    void conexionFallida()
    {
        QFETCH(QString, uri);
        QFETCH(QString, mensaje);
        QTemporaryDir vacia;
        const QString socket = Destino::lee(m_servidor->uri(QStringLiteral("x"))).servidor;
        uri.replace(QStringLiteral("@vacia"), vacia.path()).replace(QStringLiteral("@socket"), socket);
        QTemporaryDir salida;
        const SalidaCli s = corre({QStringLiteral("resumen"), QStringLiteral("--destino"), uri, salida.filePath(QStringLiteral("r.csv"))});
        QCOMPARE(s.codigo, 2);
        QVERIFY2(s.error.contains(mensaje), qPrintable(s.error));
        QVERIFY(!s.error.contains(QStringLiteral("Secreta1")));
        QVERIFY(!QFile::exists(salida.filePath(QStringLiteral("r.csv"))));
        const SalidaCli r = corre({QStringLiteral("recibe"), carpeta(QStringLiteral("A")), QStringLiteral("--destino"), uri});
        QCOMPARE(r.codigo, 2);
        QCOMPARE(r.salida, QString());
        QVERIFY2(r.error.contains(mensaje) && !r.error.contains(QStringLiteral("Secreta1")), qPrintable(r.error));
    }

    // La solicitud entera llega a PostgreSQL: cada tabla con sus filas, acentos, apóstrofo y
    // fechas como se guardaron, y los lugares con el nombre del catálogo del paquete (también
    // una ciudad que el solicitante agregó).
    void cargaLaSolicitud_data()
    {
        QTest::addColumn<int>("convocatoria");
        QTest::newRow("convocatoria 482") << 482;
        QTest::newRow("crédito, convocatoria 6, motivo de 10,000 caracteres") << 6;
    }
    void cargaLaSolicitud()
    {
        QFETCH(int, convocatoria);
        Entorno e;
        if (convocatoria == 6) {
            MuestraCredito::llena();
            Entorno::sql(QStringLiteral("Update General Set Motivos_A=:m"), {{QStringLiteral("m"), MuestraCredito::textoLargo(10000)}});
        } else {
            Muestra::llena();
        }
        Entorno::sql(QStringLiteral("Insert Into Cat_Ciudad Values (40999, 'SAN JUAN DE LOS LAGOS ÑUÑOA', 14)"));
        Entorno::sql(QStringLiteral("Update Domicilio Set Ciudad_Clave=40999, Calle=:c Where Tipo='ACT'"),
                     {{QStringLiteral("c"), QStringLiteral("CALLE D'ÁVILA")}});
        QSqlDatabase &db = baseNueva();
        const Recepcion::Recibo r = Recepcion::carga(paquete(QStringLiteral("a")), db);
        QCOMPARE(int(r.resultado), int(Recepcion::Resultado::Recibida));
        QCOMPARE(valorPg(db, QStringLiteral("SELECT concat_ws('|', convocatoria, nombre, rfc, curp, veredicto, hallazgos, origen) FROM solicitudes")).toString(),
                 QStringLiteral("%1|MARÍA ELENA TORRES VALLE|TOVM750305|TOVM750305MJCRLR09|sin inconsistencias|0|/medios/a").arg(convocatoria));
        for (const Esquema::Tabla *t : EsquemaAgencia::tablasSolicitud())
            QCOMPARE(cuenta(EsquemaAgencia::nombre(t->nombre)), Entorno::cuenta(QLatin1String(t->nombre)));
        QCOMPARE(cuenta(QStringLiteral("montosquiral")) > 0, convocatoria == 6);
        QCOMPARE(valorPg(db, QStringLiteral("SELECT concat_ws('|', calle, ciudad, estado, pais, municipio) FROM domicilio WHERE tipo='ACT'")).toString(),
                 QStringLiteral("CALLE D'ÁVILA|SAN JUAN DE LOS LAGOS ÑUÑOA|Jalisco|México|Guadalajara"));
        QCOMPARE(valorPg(db, QStringLiteral("SELECT concat_ws('|', fec_nac, ciudad_nacimiento, estado_nacimiento) FROM persona WHERE tipo='SOL'")).toString(),
                 QStringLiteral("1975-03-05|Guadalajara|Jalisco"));
        QCOMPARE(valorPg(db, QStringLiteral("SELECT institucion FROM beca WHERE clave=1")).toString(),
                 Entorno::valor(QStringLiteral("Select Nombre From Institucion Where Clave=200")).toString());
        QCOMPARE(valorPg(db, QStringLiteral("SELECT motivos_a FROM general")).toString(), Entorno::valor(QStringLiteral("Select Motivos_A From General")).toString());
        QCOMPARE(valorPg(db, QStringLiteral("SELECT promedio FROM escolar WHERE nivel='LIC'")).toDouble(), 9.2);

        // Con hallazgos: se guarda igual, con su veredicto y cuántos son.
        Entorno::sql(QStringLiteral("Delete From Beca"));
        Entorno::sql(QStringLiteral("Update Persona Set Curp='OTRA' Where Tipo='SOL'"));
        const Recepcion::Recibo c = Recepcion::carga(paquete(QStringLiteral("b")), db);
        QCOMPARE(c.hallazgos, 1);
        QCOMPARE(valorPg(db, QStringLiteral("SELECT veredicto || hallazgos FROM solicitudes WHERE curp='OTRA'")).toString(), QStringLiteral("con inconsistencias1"));
    }

    // Una vez cada paquete; todas las entregas de una CURP y convocatoria se guardan y la
    // vigente es la que se recibió al último, diga lo que diga la hora de su recibo; sin CURP
    // ninguna reemplaza a otra.
    void unaVezCada_data()
    {
        QTest::addColumn<QStringList>("llegadas");   // semilla:minutos del recibo:curp
        QTest::addColumn<QList<int>>("resultados");
        QTest::addColumn<QStringList>("quedan");     // huellas (semillas) en solicitudes; "~": no vigente
        using R = Recepcion::Resultado;
        QTest::newRow("el mismo paquete dos veces") << QStringList{"a:0:C1", "a:0:C1"} << QList<int>{int(R::Recibida), int(R::YaRecibida)} << QStringList{"a"};
        QTest::newRow("una entrega más reciente") << QStringList{"a:0:C1", "b:5:C1"} << QList<int>{int(R::Recibida), int(R::Reemplaza)} << QStringList{"~a", "b"};
        QTest::newRow("la de recibo anterior llega después") << QStringList{"b:5:C1", "a:0:C1"} << QList<int>{int(R::Recibida), int(R::Reemplaza)} << QStringList{"~b", "a"};
        QTest::newRow("a la misma hora decide la llegada") << QStringList{"b:0:C1", "a:0:C1"} << QList<int>{int(R::Recibida), int(R::Reemplaza)} << QStringList{"~b", "a"};
        QTest::newRow("un recibo fechado en 2099") << QStringList{"a:50000000:C1", "b:0:C1", "a:50000000:C1"}
                                                  << QList<int>{int(R::Recibida), int(R::Reemplaza), int(R::YaRecibida)} << QStringList{"~a", "b"};
        QTest::newRow("tres entregas") << QStringList{"a:0:C1", "b:0:C1", "c:0:C1"} << QList<int>{int(R::Recibida), int(R::Reemplaza), int(R::Reemplaza)}
                                       << QStringList{"~a", "~b", "c"};
        QTest::newRow("otra CURP") << QStringList{"a:0:C1", "b:5:C2"} << QList<int>{int(R::Recibida), int(R::Recibida)} << QStringList{"a", "b"};
        QTest::newRow("sin CURP") << QStringList{"a:0:", "b:5:", "a:0:"} << QList<int>{int(R::Recibida), int(R::Recibida), int(R::YaRecibida)} << QStringList{"a", "b"};
    }
    void unaVezCada()
    {
        QFETCH(QStringList, llegadas);
        QFETCH(QList<int>, resultados);
        QFETCH(QStringList, quedan);
        Entorno e;
        Muestra::llena();
        QSqlDatabase &db = baseNueva();
        for (qsizetype i = 0; i < llegadas.size(); ++i) {
            const QStringList p = llegadas.at(i).split(u':');
            Entorno::sql(QStringLiteral("Update Persona Set Curp=:c Where Tipo='SOL'"), {{QStringLiteral("c"), p.at(2)}});
            Entorno::sql(QStringLiteral("Update General Set Ingreso_Mensual=:i"), {{QStringLiteral("i"), int(i)}});
            QCOMPARE(int(Recepcion::carga(paquete(p.at(0), p.at(1).toInt()), db).resultado), resultados.at(i));
        }
        compruebaEntregas(quedan, huella);
        // Cada entrega que queda tiene sus tablas una sola vez.
        QCOMPARE(cuenta(QStringLiteral("persona")), quedan.size() * Entorno::cuenta(QStringLiteral("Persona")));
        QCOMPARE(cuenta(QStringLiteral("general")), quedan.size());
    }

    // Una base de una versión anterior se pone al día en su lugar sin perder lo recibido; una
    // de una versión más nueva no se toca.
    void esquemaAlDia()
    {
        Entorno e;
        Muestra::llena();
        QSqlDatabase &db = baseNueva();
        Recepcion::carga(paquete(QStringLiteral("a")), db);
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE domicilio DROP COLUMN municipio")));
        QVERIFY(q.exec(QStringLiteral("DROP TABLE montosquiral")));
        // La versión 1: una solicitud por CURP y convocatoria, sin la vista de las vigentes.
        QVERIFY(q.exec(QStringLiteral("DROP VIEW solicitudes_vigentes")));
        QVERIFY(q.exec(QStringLiteral("DROP INDEX solicitudes_por_solicitante")));
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE solicitudes ADD CONSTRAINT una_por_solicitante UNIQUE (convocatoria, curp)")));
        QVERIFY(q.exec(QStringLiteral("UPDATE esquema_agencia SET version = 1")));
        EsquemaAgencia::prepara(db);
        QCOMPARE(int(Recepcion::carga(paquete(QStringLiteral("b")), db).resultado), int(Recepcion::Resultado::Reemplaza));
        QCOMPARE(valorPg(db, QStringLiteral("SELECT huella || entregas FROM solicitudes_vigentes")).toString(), huella(QStringLiteral("b")) + u'2');
        QVERIFY(q.exec(QStringLiteral("DELETE FROM solicitudes WHERE huella = '%1'").arg(huella(QStringLiteral("b")))));
        QCOMPARE(cuenta(QStringLiteral("solicitudes")), 1);
        QCOMPARE(cuenta(QStringLiteral("domicilio")), Entorno::cuenta(QStringLiteral("Domicilio")));
        QCOMPARE(cuenta(QStringLiteral("domicilio"), QStringLiteral("municipio IS NULL")), Entorno::cuenta(QStringLiteral("Domicilio")));
        QCOMPARE(cuenta(QStringLiteral("montosquiral")), 0);
        QVERIFY(q.exec(QStringLiteral("DELETE FROM solicitudes")));   // sus tablas se van con ella
        QCOMPARE(cuenta(QStringLiteral("persona")) + cuenta(QStringLiteral("domicilio")) + cuenta(QStringLiteral("general")), 0);

        QVERIFY(q.exec(QStringLiteral("UPDATE esquema_agencia SET version = %1").arg(EsquemaAgencia::version() + 1)));
        try {
            EsquemaAgencia::prepara(db);
            QFAIL("se esperaba un error");
        } catch (const ErrorBase &e) {
            QVERIFY2(e.mensaje().contains(QStringLiteral("versión más nueva")), qPrintable(e.mensaje()));
        }
    }

    // solicitud-cli recibe de punta a punta: corridas sucesivas sobre una base nueva.
    void recibe_data()
    {
        // "paquetes separados por blancos|trabajadores|carpeta donde cae el lector"; en un
        // nombre, \n y \e son un salto de línea y un ESC.
        QTest::addColumn<QStringList>("corridas");
        QTest::addColumn<QList<int>>("codigos");
        QTest::addColumn<QStringList>("quedan");
        QTest::addColumn<QString>("ultimaSalida");   // renglón de la última corrida (@X: carpeta X)
        QTest::newRow("varios y otra vez") << QStringList{"A B C", "C B A"} << QList<int>{0, 0} << QStringList{"A", "B", "C"}
                                           << "YA RECIBIDO @B: MARÍA ELENA TORRES NÚÑEZ, convocatoria 482";
        QTest::newRow("una entrega más reciente") << QStringList{"A", "A2"} << QList<int>{0, 0} << QStringList{"~A", "A2"}
                                                  << "RECIBIDO @A2: MARÍA ELENA TORRES VALLE, convocatoria 482, sin inconsistencias; "
                                                     "es la entrega vigente de la CURP TOVM750305MJCRLR09 en lugar de la de @A (recibida ";
        QTest::newRow("la de recibo anterior llega después") << QStringList{"A2 A"} << QList<int>{0} << QStringList{"~A2", "A"}
                                                           << "RECIBIDO @A: MARÍA ELENA TORRES VALLE, convocatoria 482, sin inconsistencias; "
                                                              "es la entrega vigente de la CURP TOVM750305MJCRLR09 en lugar de la de @A2";
        QTest::newRow("una que ya no es la vigente, otra vez") << QStringList{"A A2", "A"} << QList<int>{0, 0} << QStringList{"~A", "A2"}
                                                             << "YA RECIBIDO @A: MARÍA ELENA TORRES VALLE, convocatoria 482; no es la entrega "
                                                                "vigente de la CURP TOVM750305MJCRLR09: lo es la de @A2 (recibida ";
        QTest::newRow("cambiado o sin recibo") << QStringList{"cambiado sinRecibo C"} << QList<int>{1} << QStringList{"C"}
                                               << "RECHAZADO @cambiado: ";
        QTest::newRow("dos trabajadores con repetidos") << QStringList{"A B C A2 B A C|2"} << QList<int>{0} << QStringList{"?A", "?A2", "B", "C"}
                                                        << "RECIBIDO @C: MARÍA ELENA TORRES IBÁÑEZ D'ÓRSAY";
        QTest::newRow("nombre con salto de línea y escape") << QStringList{"B\\n\\e[2J", "A B\\n\\e[2J|2"} << QList<int>{0, 0} << QStringList{"A", "B\n\x1b[2J"}
                                                            << "YA RECIBIDO \"@B\\n\\x1b[2J\": MARÍA ELENA TORRES NÚÑEZ";
        QTest::newRow("sin RFC") << QStringList{"sinRFC C|2"} << QList<int>{1} << QStringList{"C"}
                                 << "RECHAZADO @sinRFC: la base de la agencia no admite un valor (al guardar la solicitud): ";
        QTest::newRow("sin el renglón del solicitante") << QStringList{"C sinSolicitante"} << QList<int>{1} << QStringList{"C"}
                                                        << "RECHAZADO @sinSolicitante: el paquete no trae los datos del solicitante";
        QTest::newRow("clave repetida") << QStringList{"claveRepetida B"} << QList<int>{1} << QStringList{"B"}
                                        << "RECHAZADO @claveRepetida: La tabla Persona.db del paquete trae en la fila 2, columna Clave, un dato que no se puede recibir: la llave se repite";
        QTest::newRow("un lector que cae") << QStringList{"A B C|1|B"} << QList<int>{1} << QStringList{"A", "C"}
                                           << "RECHAZADO @B: el lector del paquete terminó de forma anormal (señal 6)";
        QTest::newRow("un lector que cae, dos trabajadores") << QStringList{"B A C|2|B"} << QList<int>{1} << QStringList{"A", "C"}
                                                             << "RECHAZADO @B: el lector del paquete terminó de forma anormal";
    }
    void recibe()
    {
        QFETCH(QStringList, corridas);
        QFETCH(QList<int>, codigos);
        QFETCH(QStringList, quedan);
        QFETCH(QString, ultimaSalida);
        baseNueva();
        // Carpetas temporales de otras corridas: una de un proceso que ya no existe y otra del
        // vivo (éste); sólo la primera se borra, y nada de los trabajadores queda.
        const QString raiz = Temporal::raiz();
        QVERIFY(QDir().mkpath(raiz + QStringLiteral("/corrida-muerta/base-x")));
        QFile muerta(raiz + QStringLiteral("/corrida-muerta.lock"));
        QVERIFY(muerta.open(QIODevice::WriteOnly));
        muerta.write("999999999\nsolicitud-cli\n" + QSysInfo::machineHostName().toUtf8() + '\n');
        muerta.close();
        QLockFile viva(raiz + QStringLiteral("/corrida-viva.lock"));
        QVERIFY(viva.tryLock(0) && QDir().mkpath(raiz + QStringLiteral("/corrida-viva")));
        // Las de procesos vivos (éste y los de otras pruebas) se quedan; las de la muerta, no.
        QStringList antes = QDir(raiz).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        antes.removeAll(QStringLiteral("corrida-muerta"));
        antes.removeAll(QStringLiteral("corrida-muerta.lock"));
        SalidaCli s;
        for (qsizetype i = 0; i < corridas.size(); ++i) {
            const QStringList partes = corridas.at(i).split(u'|');
            qputenv("SOLICITUD_PRUEBA_ABORTA", partes.value(2).toUtf8());
            s = corre(argumentos(corridas.at(i)));
            qunsetenv("SOLICITUD_PRUEBA_ABORTA");
            QVERIFY2(s.codigo == codigos.at(i), qPrintable(s.salida + s.error));
            // Un renglón por paquete, diga lo que diga su nombre.
            QCOMPARE(s.salida.count(u'\n'), partes.at(0).count(u' ') + 1);
        }
        QVERIFY2(s.salida.contains(ultimaSalida.replace(QStringLiteral("@"), m_paquetes.path() + u'/')), qPrintable(s.salida));
        quedanSolo(quedan);
        QCOMPARE(cuenta(QStringLiteral("solicitudes_vigentes")), cuenta(QStringLiteral("(SELECT DISTINCT curp FROM solicitudes) c")));
        QStringList despues = QDir(raiz).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // Lo nuevo sólo puede ser de un proceso que sigue vivo (otra prueba que corre a la vez):
        // su cerrojo no se puede tomar.
        for (const QString &n : std::as_const(despues))
            if (!antes.contains(n) && !n.endsWith(QStringLiteral(".lock"))) {
                QLockFile suyo(raiz + u'/' + n + QStringLiteral(".lock"));
                QVERIFY2(!suyo.tryLock(0), qPrintable(QStringLiteral("quedó %1").arg(n)));
            }
        QVERIFY(!despues.contains(QStringLiteral("corrida-muerta")) && despues.contains(QStringLiteral("corrida-viva")));
        QDir(raiz + QStringLiteral("/corrida-viva")).removeRecursively();
    }

    // Dos recepciones a la vez, cada una con dos trabajadores, sobre conjuntos que se cruzan.
    void dosRecepcionesALaVez()
    {
        baseNueva();
        QProcess una, otra;
        una.start(QStringLiteral(RUTA_CLI), argumentos(QStringLiteral("A B C A2|2")));
        otra.start(QStringLiteral(RUTA_CLI), argumentos(QStringLiteral("A2 C B A|2")));
        QVERIFY(una.waitForFinished(60000) && otra.waitForFinished(60000));
        QCOMPARE(una.exitCode(), 0);
        QCOMPARE(otra.exitCode(), 0);
        // Cuál de A y A2 es la vigente depende de cuál se confirmó al último; una sola lo es.
        quedanSolo({QStringLiteral("?A"), QStringLiteral("?A2"), QStringLiteral("B"), QStringLiteral("C")});
        QCOMPARE(cuenta(QStringLiteral("solicitudes_vigentes")), 3);
    }

    // El resumen se lee de vuelta con un lector de CSV: encabezado, acentos, comillas y comas.
    void resumen()
    {
        Entorno e;
        Muestra::llena();
        QSqlDatabase &db = baseNueva();
        Recepcion::carga(paquete(QStringLiteral("a")), db);
        Entorno::sql(QStringLiteral("Update Persona Set Curp='X1', Paterno=:p Where Tipo='SOL'"), {{QStringLiteral("p"), QStringLiteral("O'NEILL \"EL, BUENO\"")}});
        Recepcion::carga(paquete(QStringLiteral("b")), db);
        // Otra entrega del mismo solicitante: un solo renglón, el de la última, con las dos contadas.
        Entorno::sql(QStringLiteral("Update General Set Ingreso_Mensual=1"));
        Recepcion::carga(paquete(QStringLiteral("c")), db);
        QTemporaryDir dir;
        const QString archivo = dir.filePath(QStringLiteral("resumen.csv"));
        const SalidaCli s = corre({QStringLiteral("resumen"), QStringLiteral("--destino"), m_uri, archivo});
        QVERIFY2(s.codigo == 0, qPrintable(s.error));
        QFile f(archivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QVector<QStringList> filas = Csv::lee(QString::fromUtf8(f.readAll()));
        QCOMPARE(filas.size(), 3);
        QCOMPARE(filas.at(0).join(u','), QStringLiteral("convocatoria,nombre,rfc,curp,veredicto,hallazgos,recibida,huella,entregas"));
        QCOMPARE(filas.at(1).mid(0, 6), (QStringList{"482", "MARÍA ELENA O'NEILL \"EL, BUENO\" VALLE", "TOVM750305", "X1", "sin inconsistencias", "0"}));
        QCOMPARE(filas.at(2).mid(0, 6), (QStringList{"482", "MARÍA ELENA TORRES VALLE", "TOVM750305", "TOVM750305MJCRLR09", "sin inconsistencias", "0"}));
        QCOMPARE(filas.at(1).mid(7), (QStringList{huella(QStringLiteral("c")), "2"}));
        QCOMPARE(filas.at(2).mid(7), (QStringList{huella(QStringLiteral("a")), "1"}));
        QVERIFY2(QDateTime::fromString(filas.at(2).at(6), Qt::ISODate).isValid(), qPrintable(filas.at(2).at(6)));
    }
};

REGISTRA_PRUEBA(PruebaAgencia)
#include "PruebaAgencia.moc"
