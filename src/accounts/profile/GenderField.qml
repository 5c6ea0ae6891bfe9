import JuboLark

DropdownField {
    objectName: "sexeInput"
    label: "Genre"
    placeholder: "Sexe"
}
