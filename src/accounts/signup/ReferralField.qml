import JuboLark

FormField {
    objectName: "parrain"
    label: "Code de parrainage"
    icon: "redeem"
    placeholder: "Facultatif"
}
