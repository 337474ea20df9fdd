/*
 * Registers the asset's four references and four of its check methods by name; the scene walk is a
 * template and stays in the header.
 */
#include "shell/qa/QAUtility.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(QAUtility, Asset, _localizationSystem, AllInterrogationProjectData, CharacterSpriteDataContainer,
        EntrantAppearanceObjGroupList);
VK_METHODS(QAUtility, AnyQuestionWithNullChatButtonClicked, AnyPrefabWithNullSpriteButtonClicked,
           AssignLocalizationToAllTextViewClicked, ChackAnyWrongKeyAssigned);

}  // namespace vk
