page backdrop=story/backdrops/schoolyard speaker=Premium12 term=Story_AlbaHappy_AH12
  figure premium12 cry x=-110 y=-175 scale=0.9
  figure guard happy x=80 y=-150 scale=0.6
  figure shopkeeper laugh x=165 y=-185 scale=0.68
