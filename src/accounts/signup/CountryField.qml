import JuboLark

DropdownField {
    label: "Pays"
    placeholder: "Choisir un pays"
}
