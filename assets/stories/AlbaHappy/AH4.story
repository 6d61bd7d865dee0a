page backdrop=story/backdrops/stage speaker=Premium4 term=Story_AlbaHappy_AH4
  figure premium4 happy x=-20 y=-185 scale=1.1
  prop story/props/notes x=120 y=40
