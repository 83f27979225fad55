/*
 * Turns failures into French sentences for the user. An error carries the description it was given
 * or, without one, the general text of its code, and failureText() hands that on. Other exceptions
 * are logged, and the user gets one of two fixed sentences in their place.
 */
#include "drawing/database/runtime/OdError.h"

#include <QDebug>

#include <new>
#include <stdexcept>

namespace {

// The texts are read back as UTF-8, so the accents depend on this source being compiled as UTF-8.
// The switch has no default label, which lets a compiler warn about a code without a text; a value
// outside the list gets the plain word at the end.
const char* generalText(OdResult code)
{
    // clang-format off
    switch (code) {
    case eOk:                      return "Aucune erreur";
    case eMakeMeProxy:             return "Objet d'une version inconnue";
    case eNotApplicable:           return "Opération non applicable";
    case eInvalidInput:            return "Valeur incorrecte";
    case eInvalidIndex:            return "Indice incorrect";
    case eDegenerateGeometry:      return "Géométrie dégénérée";
    case eCannotScaleNonUniformly: return "Cet objet n'accepte pas une échelle non uniforme";
    case eCannotExplodeEntity:     return "Cet objet ne peut pas être décomposé";
    case eKeyNotFound:             return "Nom introuvable";
    case eDuplicateKey:            return "Ce nom existe déjà";
    case eInvalidSymbolTableName:  return "Nom incorrect";
    case eNullObjectId:            return "Objet introuvable";
    case eNoDatabase:              return "L'objet n'appartient à aucun dessin";
    case eAlreadyInDb:             return "L'objet appartient déjà à un dessin";
    case eWasErased:               return "L'objet a été effacé";
    case eCannotBeErased:          return "Cet objet ne peut pas être effacé";
    case eNotOpenForWrite:         return "L'objet n'est pas ouvert en écriture";
    case eNotThatKindOfClass:      return "L'objet n'est pas du type attendu";
    case eNotAllowedForThisProxy:  return "Opération interdite sur cet objet proxy";
    case eOnLockedLayer:           return "L'objet est sur un calque verrouillé";
    case eSelfReference:           return "Un bloc ne peut pas se contenir lui-même";
    case eNotInitializedYet:       return "Classe non enregistrée";
    case eExtendedError:           return "Erreur";
    case eLoadFailed:              return "Module introuvable";
    case eCantOpenFile:            return "Impossible d'ouvrir le fichier";
    case eFileWriteError:          return "Impossible d'écrire le fichier";
    case eEndOfFile:               return "Fin de fichier inattendue";
    case eUnsupportedFileFormat:   return "Format de fichier non pris en charge";
    case eDamagedFile:             return "Le fichier est endommagé";
    case eBadDxfSequence:          return "Séquence DXF incorrecte";
    case eUserBreak:               return "Interrompu par l'utilisateur";
    }
    // clang-format on
    return "Erreur";
}

} // namespace

// An empty description counts as none. The text is kept as bytes, so what() can return a pointer
// that lives as long as the error, with nothing to convert or allocate.
OdError::OdError(OdResult code, const QString& description)
    : m_code(code), m_description(description.isEmpty() ? QByteArray(generalText(code)) : description.toUtf8())
{}

QString failureText(const std::exception& error)
{
    // The drawing layer's own errors already speak to the user, so they are not logged here.
    if (const auto* own = dynamic_cast<const OdError*>(&error))
        return own->description();
    qWarning("Failure: %s", error.what());
    // A length_error comes from a container asked to grow past its limit, so it is reported as a
    // lack of memory too.
    if (dynamic_cast<const std::bad_alloc*>(&error) || dynamic_cast<const std::length_error*>(&error))
        return QStringLiteral("La mémoire n'a pas suffi.");
    return QStringLiteral("Une erreur interne est survenue.");
}
