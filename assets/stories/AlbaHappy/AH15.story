page backdrop=story/backdrops/galley speaker=Premium15 term=Story_AlbaHappy_AH15
  figure premium15 laugh x=-70 y=-190 scale=1.05
  prop story/props/tins x=140 y=-178
