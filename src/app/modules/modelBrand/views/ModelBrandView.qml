import Kovanta

CataloguePage {
    title: "Model & Brand"
}
